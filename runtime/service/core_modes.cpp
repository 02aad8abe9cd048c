// The service entries that drive the application core. The order of the calls is what the application relies on. An
// object that is needed and absent answers E_FAIL.
#include "runtime/service/host_service.h"

namespace {

// Runs the steps of a switch and then settles the mode, also when the steps fail or throw.
template <class Settle, class Steps>
HRESULT SwitchMode(IJSApiHost* host, Settle settle, Steps steps) {
    const auto core = Query<INAppCore>(host);
    if (!core) return E_FAIL;
    // The state is fetched anew once the steps are over. One that is already settled is left
    // alone, and without a state the whole switch fails, even after steps that succeeded.
    const auto close = [&] {
        INCoreModeState* state = INAppCore::ModeState(core.Get());
        if (state && INCoreModeState::IsSettled(state) == 0) settle(state);
        return state != nullptr;
    };

    HRESULT status = E_FAIL;
    try {
        status = steps(core.Get());
    } catch (...) {
        close();
        throw;
    }
    return close() ? status : E_FAIL;
}

// A core without an owner has no mode to enter, which is no failure.
template <class Enter>
bool EnterMode(INAppCore* core, Enter enter) {
    // No owner counts as success with nothing entered, an owner with a target has that target
    // entered, and an owner without one is a failure.
    INCoreModeOwner* owner = INAppCore::ModeOwner(core, 0);
    INCoreModeTarget* target = owner ? INCoreModeOwner::Target(owner) : nullptr;
    if (target) enter(target);
    return target || !owner;
}

// Fetches the state afresh for its one call, so SwitchCoreMode1 asks for it four times and stops
// at the first that is missing.
template <class Call>
bool CallModeState(INAppCore* core, Call call) {
    INCoreModeState* state = INAppCore::ModeState(core);
    if (state) call(state);
    return state != nullptr;
}

HRESULT RaiseModeFlag(IJSApiHost* host) {
    // Starting at 1 means that a host which succeeds without writing the flag is left alone.
    int32_t flag = 1;
    const HRESULT status = IJSApiHost::GetModeFlag(host, &flag);
    return Succeeded(status) && flag != 1 ? IJSApiHost::SetModeFlag(host, 1) : status;
}

}  // namespace

HRESULT NJsApiHostAppService::ForwardToCoreService(intptr_t value) {
    const auto core = Query<INAppCore>(host_);
    INCoreService* service = core ? INAppCore::Service(core.Get()) : nullptr;
    if (!service) return E_FAIL;
    INCoreService::Submit(service, value, 2);
    INCoreService::Flush(service);
    return S_OK;
}

HRESULT NJsApiHostAppService::SwitchCoreMode0() {
    return SwitchMode(host_, INCoreModeState::SettleInMode0,
                      [](INAppCore* core) { return EnterMode(core, INCoreModeTarget::EnterMode0) ? S_OK : E_FAIL; });
}

HRESULT NJsApiHostAppService::SwitchCoreMode1() {
    return SwitchMode(host_, INCoreModeState::SettleOutsideMode0, [host = host_](INAppCore* core) {
        for (int step = 0; step < 2; ++step) {
            if (!CallModeState(core, INCoreModeState::BeginStep) || !CallModeState(core, INCoreModeState::EndStep)) {
                return E_FAIL;
            }
        }
        INAppCore::Synchronize(core);
        // Kept but not acted on: mode 1 is entered and the observer told even when raising the
        // flag failed, and the caller gets that failure at the end.
        const HRESULT status = RaiseModeFlag(host);
        if (!EnterMode(core, INCoreModeTarget::EnterMode1)) return E_FAIL;
        if (INCoreModeObserver* observer = INAppCore::ModeObserver(core)) INCoreModeObserver::OnMode1(observer);
        return status;
    });
}

HRESULT NJsApiHostAppService::SwitchCoreMode2() {
    return SwitchMode(host_, INCoreModeState::SettleOutsideMode0, [host = host_](INAppCore* core) {
        INCoreModeLock* lock = INAppCore::ModeLock(core);
        if (!lock) return E_FAIL;
        // Ends the steps early, not the switch: SwitchMode still settles the state if need be.
        if (INCoreModeLock::IsLocked(lock) != 0) return S_OK;
        RaiseModeFlag(host);
        IJSApiHost::PrepareModeSwitch(host, -1);
        // The commit's answer is only reported. Synchronising, entering mode 2 and telling the
        // observer follow whatever it is, though a mode that cannot be entered replaces it with
        // E_FAIL.
        const HRESULT answer = IJSApiHost::CommitModeSwitch(host, -1);
        INAppCore::Synchronize(core);
        if (!EnterMode(core, INCoreModeTarget::EnterMode2)) return E_FAIL;
        if (INCoreModeObserver* observer = INAppCore::ModeObserver(core)) INCoreModeObserver::OnMode2(observer);
        return answer;
    });
}
