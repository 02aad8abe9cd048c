/*
 * Runs the task pane collection and its single panes against fake host services, calling members
 * by name as a script would. ClassBuilder poses as the extension registry: it collects the
 * described members, passes them on as a list and finds them again by index and kind. The fixture
 * links registry, container and listener store before it builds the Driver, whose constructor
 * already asks for the member list. Container events travel from the advised handler to the store,
 * which notes in heard what a matching listener received. Calls that reach the container are
 * logged as the entry's number with its arguments in brackets.
 */
#include "extended/taskpanes/task_panes.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdarg>

#include "extended/taskpanes/container.h"
#include "runtime/json_value.h"
#include "standin/host/member_gate.h"
#include "tests/extended/call_log.h"
#include "tests/support/fake_host.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The extension registry, written out as a class since its last entry takes an ellipsis. A record's first three words
// are the member's name, kind and flags.
struct ClassBuilder {
    // The fixture casts this object to IJSExtentionRegistry, so calls arrive by position in the
    // virtual table. Keep the virtual functions in this order, with none added between them or
    // removed, or a call lands in the wrong one. The core is set before Initialize, so the object
    // already has it while it initialises.
    virtual HRESULT WrapObject(IJSExtentionObject* object, NJSVariant* result, void* core, JSApiObject*) {
        object->SetCoreObject(core);
        object->Initialize();
        result->AttachUnknown(object);
        return S_OK;
    }
    // Holds its place in the virtual table and fails the test if it is ever called.
    virtual void Unused() { ADD_FAILURE(); }
    virtual void CompleteCall(const JSContextEnv&, NJSVariant& result, JSApiObject*) { completed = Show(result); }
    // Moves what AddFunction collected into the table that RegisterMembers and FindMember read
    // later. The members thus live in the table and not in this builder, which lasts for one test
    // only.
    virtual void CommitMembers(JSClassDescription* description, JSMemberTable* table) {
        table->members = description->members;
    }
    virtual HRESULT RegisterMembers(JSMemberTable* table, IJSPropertyList* list) {
        for (const auto& [index, member] : table->members) {
            // The first word is the address of the name and not a copy, so the text has to outlive
            // the table.
            list->AddSimpleProperty(reinterpret_cast<const char16_t*>(member.builderWords[0]),
                                    static_cast<MemberKind>(member.builderWords[1]), index, 0);
        }
        return S_OK;
    }
    // A member asked for with another kind counts as not found. That is why calling the property
    // Count as a method ends in E_FAIL.
    virtual const JSMemberRecord* FindMember(JSMemberTable* table, int32_t index, uint32_t use) {
        const auto found = table->members.find(index);
        return found != table->members.end() && found->second.builderWords[1] == use ? &found->second : nullptr;
    }
    virtual void AddFunction(JSClassDescription* description, const char16_t* name, uint32_t kind, uint32_t flags,
                             uint32_t resultKind, JSNativeCallback callback, int32_t count, ...) {
        // Members are numbered from 0 in the order they are described, so the current size is the
        // next free index.
        const auto index = static_cast<int32_t>(description->members.size());
        description->members[index] = {{reinterpret_cast<uint64_t>(name), kind, flags}, callback};
        std::string& text = Descriptions()[Narrow(name)];
        EXPECT_EQ(text, "") << "described twice";
        text = std::to_string(flags) + ' ' + std::to_string(resultKind);
        va_list parameters;
        va_start(parameters, count);
        // The ellipsis carries exactly count pointers to parameter records; reading more would be
        // undefined.
        while (count-- > 0) {
            const auto* parameter = va_arg(parameters, const JSParameterRecord*);
            text += ' ' + (parameter->name ? Narrow(parameter->name) : "") + ':' + std::to_string(parameter->kind) +
                    std::string(parameter->flag, '?');
        }
        va_end(parameters);
    }

    // A class is described once in a process.
    static std::map<std::string, std::string>& Descriptions() {
        // Shared by the builders of all tests, because just one of them gets to see the
        // description.
        static std::map<std::string, std::string> descriptions;
        return descriptions;
    }

    std::string completed;
};

// Drives an extension object by member name.
class Driver {
public:
    // Loads the member list at once, as Get and Call translate names to indexes through it. The
    // registry must therefore be served before a Driver is made.
    explicit Driver(IUnknown* object) : object_(Query<IJSExtentionObject>(object)) {
        EXPECT_EQ(object_->GetProperties({}, &members_), S_OK);
    }

    Outcome Get(const char* name) const {
        Outcome outcome;
        outcome.status = object_->GetProperty({}, members_[name].index, &outcome.type, outcome.result, outcome.error);
        return outcome;
    }
    // The argument list points into the by-value vector, which lives until the call returns. Calls
    // come from add-in 1 unless a test names another context.
    Outcome Call(const char* name, std::vector<NJSVariant> arguments = {}, int32_t addInId = 1) const {
        JSApiArguments list{arguments.size(), arguments.data()};
        Outcome outcome;
        outcome.status =
            object_->Invoke({addInId, 0}, members_[name].index, list, outcome.result, &outcome.type, outcome.error);
        return outcome;
    }

private:
    ComPtr<IJSExtentionObject> object_;
    MemberList members_;
};

// Gives the error text only for a true refusal, meaning status 1 with an empty result. A failure
// such as E_FAIL shows as "none", so a test can tell the two apart.
std::string Refusal(const Outcome& outcome) {
    return outcome.status == 1 && outcome.result.vt == VT_EMPTY ? Narrow(BstrView(outcome.error.bstrVal)) : "none";
}

// Writes a JSON result as "key=value;" for each entry; a result that is no JSON object falls back
// to the plain form.
std::string ShowJson(const Outcome& outcome) {
    const auto json = Query<IJSONValue>(ObjectIn(outcome.result));
    if (!json) return Shown(outcome);
    // The second vector takes its size from the first, so the order of the two declarators
    // matters.
    std::vector<NJSVariant> keys(json->Count()), values(keys.size());
    json->GetEntries(static_cast<int32_t>(keys.size()), keys.data(), values.data());
    std::string shown;
    for (size_t i = 0; i < keys.size(); ++i) shown += Narrow(keys[i].bstrVal) + '=' + Show(values[i]) + ';';
    return shown;
}

class TaskPanes : public testing::Test {
protected:
    // A listener is a number.
    struct Listener {
        QString event;
        int32_t addInId;
        int32_t number;
        // std::erase in RemoveEventListener compares whole listeners with this: event, add-in and
        // number must all agree.
        bool operator==(const Listener&) const = default;
    };

    // The gate is null by default, so members are neither filtered nor watched unless a test
    // serves one. The container holds two panes, "a" at position 0 and "b" at position 1. Advise
    // and Unadvise keep handler in step with what the container would be notifying.
    TaskPanes() {
        host.runtime
            .Serve(IJSApiRuntime::ExtensionRegistry,
                   [this] { return reinterpret_cast<IJSExtentionRegistry*>(&builder); })
            .Serve(IJSApiRuntime::MemberGate, [] { return nullptr; })
            .Link(IJSApiRuntime::StoreDirectory, directory);
        host.host.Link(IJSApiHost::ShellService, shell);
        shell.Link(IShellService::TaskPaneContainer, container);
        directory.Link(IJSStoreDirectory::StoreOf, store);
        container.Serve(ITaskPaneContainer::Count, [] { return 2; })
            .Serve(ITaskPaneContainer::GetPaneId, [](QString* id, int32_t position) { *id = position ? "b" : "a"; })
            .Serve(ITaskPaneContainer::Advise, [this](auto* advised) { handler = advised; })
            .Serve(ITaskPaneContainer::Unadvise, [this](auto*) { handler = nullptr; });
        ServeStore();
        // Comes last because the Driver asks for the member list at once, and that needs the
        // registry served above.
        panes.emplace(collection.Get());
    }
    // The event handler is shared by the process, so it is deleted here to keep it out of the next
    // test. This body runs before the fakes are destroyed, so the handler can still reach them to
    // unadvise.
    ~TaskPanes() override { delete GetTaskPaneContainerEventHandle(); }

    void ServeStore() {
        using Store = IJSExtentionTypeStore;
        // Keeps the add-in id beside the number, as dispatching and removal both depend on it.
        store.Serve(Store::AddEventListener, [this](auto& event, auto& context, NJSVariant* listener, auto*) {
            listeners.push_back({event, context.addInId, listener->lVal});
            return S_OK;
        });
        store.Serve(Store::RemoveEventListener, [this](auto& event, auto& context, NJSVariant* listener, auto*) {
            // Removes each equal listener at once. A count of zero becomes E_INVALIDARG, which the
            // caller sees as the status of the call.
            return std::erase(listeners, Listener{event, context.addInId, listener->lVal}) != 0 ? S_OK : E_INVALIDARG;
        });
        store.Serve(Store::DispatchEvent, [this](auto& event, JSContextEnv* scope, auto& arguments) {
            for (const Listener& listener : listeners) {
                // An add-in id of -1 in the scope reaches listeners of every context; another id
                // reaches just its own. With listeners 10 in add-in 1 and 20 in add-in 2, scope 1
                // notes "10" and scope -1 notes both.
                if (listener.event != event || (scope->addInId != -1 && scope->addInId != listener.addInId)) continue;
                heard.push_back(std::to_string(listener.number));
                for (const NJSVariant& argument : arguments) heard.back() += ' ' + Show(argument);
            }
        });
    }
    // Empties the list as it returns it, so each expectation covers just what happened since the
    // last one.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    CallLog log;
    ClassBuilder builder;
    FakeObject shell, container, directory, store;
    FakeHost host;
    // Not owned here. It is null until the first Advise and again after Unadvise, so tests check
    // it before calling through it.
    ITaskPaneContainerEvent* handler = nullptr;
    std::vector<Listener> listeners;
    std::vector<std::string> heard;
    // Not the process's own, which would keep this test's store.
    ComPtr<NjCmnTaskPanesEx> collection = MakeCounted<NjCmnTaskPanesEx>();
    // Declared after the fakes and the collection, so it is released first, while they still
    // exist.
    std::optional<Driver> panes;
};

// Listeners added through the named lock method and through the general one with an event name end
// in the same store. Both contexts hear the lock change, so the container's events are dispatched
// with the scope -1.
TEST_F(TaskPanes, ListenersOfEveryContextHearTheContainer) {
    EXPECT_EQ(ShowJson(panes->Call("AddLockChangeEventListener", {I4(10)}, 1)),
              "code=bool -1;errormsg=text ;result=bool -1;");
    panes->Call("AddLockChangeEventListener", {I4(20)}, 2);
    panes->Call("addEventListener", {String(u"event.taskpanesEx.change"), I4(30)}, 2);
    ASSERT_TRUE(handler);
    handler->OnLockChange(true);
    // The handler is already advised, yet nothing is heard until the collection has been
    // initialised.
    EXPECT_THAT(Heard(), IsEmpty());

    collection->Initialize();
    handler->OnLockChange(true);
    EXPECT_THAT(Heard(), ElementsAre(R"(10 text {"locked":true})", R"(20 text {"locked":true})"));
    panes->Call("RemoveLockChangeEventListener", {I4(10)}, 1);
    handler->OnLockChange(false);
    handler->OnChange();
    // Listener 10 is gone, and the change event carries no arguments, so "30" stands alone.
    EXPECT_THAT(Heard(), ElementsAre(R"(20 text {"locked":false})", "30"));
}

TEST_F(TaskPanes, HandlerBelongsToTheApplicationAndIsForgottenWhenDestroyed) {
    panes->Call("AddChangeEventListener", {I4(1)});
    EXPECT_EQ(GetTaskPaneContainerEventHandle()->parent(), QCoreApplication::instance());
    // Destroys the handler from outside, as the owner of the pointer would. It has to unadvise
    // itself, which clears handler.
    handler->Destroy(kFreeMemory);
    EXPECT_FALSE(handler);
    // Adding a listener again must advise a new handler, since the next line calls through the
    // pointer that was just cleared.
    panes->Call("AddChangeEventListener", {I4(1)});
    handler->OnChange();
}

// The second argument picks the scope. I4(0) counts as false and widens it to every context; a
// missing, true, null or non-boolean value leaves it at the caller's, here add-in 1. Arguments
// after the second are passed on to the listeners.
TEST_F(TaskPanes, OnlyAFalseScopeReachesOtherContexts) {
    const NJSVariant event = String(u"ping");
    panes->Call("addEventListener", {event, I4(10)}, 1);
    panes->Call("addEventListener", {event, I4(20)}, 2);
    panes->Call("dispatchEvent", {event, I4(0), I4(1), String(u"x")});
    EXPECT_THAT(Heard(), ElementsAre("10 i4 1 text x", "20 i4 1 text x"));
    for (const std::vector<NJSVariant>& arguments :
         {std::vector{event}, {event, Boolean(true)}, {event, String(u"no boolean")}, {event, Tagged(VT_NULL)}}) {
        EXPECT_EQ(Shown(panes->Call("dispatchEvent", arguments)), "empty");
        EXPECT_THAT(Heard(), ElementsAre("10"));
    }
    // With no listener given, nothing in the store matches and its E_INVALIDARG comes back
    // unchanged.
    EXPECT_EQ(panes->Call("removeEventListener", {event}).status, E_INVALIDARG);
    EXPECT_EQ(panes->Call("removeEventListener", {event, I4(10)}).status, S_OK);
}

TEST_F(TaskPanes, DrivesTheContainer) {
    const bool yes = true;
    log.RecordAll(container, ITaskPaneContainer::Activate, ITaskPaneContainer::SetLock, ITaskPaneContainer::SetState);
    log.Record(container, ITaskPaneContainer::Locked, yes);
    const ComPtr<IJSONValue> json = CreateJSONValue();
    // The options refer to this JSON object itself, so the id set further down shows up in the
    // second Activate.
    const NJSVariant options = NJSVariant().SetObject(json, VT_UNKNOWN);

    EXPECT_EQ(ShowJson(panes->Call("Activate", {options})), "code=bool -1;errormsg=text ;result=bool 0;");
    json->SetInt32("id", 5);
    panes->Call("Activate", {options});
    EXPECT_EQ(Shown(panes->Call("SetLock", {Boolean(true)})), "empty");
    panes->Call("SetLock", {String(u"no boolean")});
    panes->Call("SetState", {R8(3)});
    EXPECT_EQ(panes->Call("SetState", {String(u"x")}).status, DISP_E_TYPEMISMATCH);
    EXPECT_EQ(Shown(panes->Get("Locked")), "bool -1");
    // Without an id, Activate still reaches the container with an empty text. A text for SetLock
    // counts as false and gives 3(0), whereas SetState with "x" fails on its type and leaves no
    // entry.
    EXPECT_EQ(log.Take(), "1() 1(5) 3(1) 3(0) 5(3) 4()");
    EXPECT_EQ(Shown(panes->Get("Count")), "i4 2");
    EXPECT_EQ(builder.completed, "i4 2");
}

// The pane gets its id from the position, 1 giving "b", and passes it with each container call.
// IconUrls is an array with lower bound 1, also when it is empty.
TEST_F(TaskPanes, ItemHandsOutAPaneThatKnowsItsId) {
    container.Serve(ITaskPaneContainer::GetName, [](QString* name, auto& id) { *name = "pane " + id; })
        .Serve(ITaskPaneContainer::GetIconUrls, [](QStringList* urls, auto& id) {
            if (id == "b")
                *urls << "small"
                      << "large";
        });
    log.RecordAll(container, ITaskPaneContainer::IsVisible, ITaskPaneContainer::SetClientTpTitleVisible);
    const NJSVariant item = panes->Call("Item", {I4(1)}).result;
    const Driver pane(item.punkVal);

    uint32_t flags = 0;
    Query<IJSExtentionObject>(item.punkVal)->GetObjectFlags(&flags);
    EXPECT_EQ(flags, 1U);
    EXPECT_EQ(Shown(pane.Get("Name")), "text pane b");
    EXPECT_EQ(Shown(pane.Get("Visible")), "bool 0");
    pane.Call("SetClientTpTitleVisible", {Boolean(true)});
    EXPECT_EQ(log.Take(), "11(b) 12(b, 1)");
    EXPECT_EQ(ShowArray(pane.Get("IconUrls").result), "1: text small, text large");
    EXPECT_EQ(ShowArray(Driver(panes->Call("Item", {I4(0)}).result.punkVal).Get("IconUrls").result), "1:");

    // From here on no container can be found. Id still answers because the pane holds it, while
    // Icon has to ask the container and is refused.
    host.host.Serve(IJSApiHost::ShellService, [] { return nullptr; });
    EXPECT_EQ(Shown(pane.Get("Id")), "text b");
    EXPECT_EQ(Refusal(pane.Get("Icon")), "shell service or taskpane container is nullptr");
    // The missing argument is reported, not the missing container, so arguments are checked first.
    EXPECT_EQ(Refusal(pane.Call("SetClientTpTitleVisible")), "invalid options");
}

TEST_F(TaskPanes, Refusals) {
    // With no store to be had, the "invalid options" below show that arguments are checked before
    // the store is looked up.
    directory.Serve(IJSStoreDirectory::StoreOf, [](int32_t) { return nullptr; });
    for (const char* member : {"Activate", "Item", "SetLock", "SetState", "AddChangeEventListener", "dispatchEvent",
                               "RemoveLockChangeEventListener", "addEventListener", "removeEventListener"}) {
        EXPECT_EQ(Refusal(panes->Call(member)), "invalid options") << member;
    }
    EXPECT_EQ(Refusal(panes->Call("addEventListener", {String(u"ping")})), "invalid options");
    EXPECT_EQ(Refusal(panes->Call("Activate", {String(u"a")})), "invalid options");
    EXPECT_EQ(Refusal(panes->Call("Activate", {Dispatch(shell)})), "invalid options");
    // The container counts two panes, so 0 and 1 are valid and these are the nearest values
    // outside.
    for (const int32_t position : {-1, 2}) EXPECT_EQ(Refusal(panes->Call("Item", {I4(position)})), "index is invalid");

    shell.Serve(IShellService::TaskPaneContainer, [] { return nullptr; });
    EXPECT_EQ(Refusal(panes->Get("State")), "shell service or taskpane container is nullptr");
    EXPECT_EQ(panes->Call("AddChangeEventListener", {I4(1)}).status, E_FAIL);
    EXPECT_EQ(panes->Call("getAllEventInfo").status, E_FAIL);
    // Count is registered as a property, so FindMember returns null for a method call.
    EXPECT_EQ(panes->Call("Count").status, E_FAIL) << "it is no method";

    host.runtime.Serve(IJSApiRuntime::ExtensionRegistry, [] { return nullptr; });
    EXPECT_EQ(panes->Get("Count").status, E_FAIL);
    EXPECT_EQ(collection->GetProperties({}, nullptr), E_FAIL);
}

TEST_F(TaskPanes, ClassIsDescribedOnceAndFilteredByTheGate) {
    // These summaries were made by whichever test first built the collection in this process.
    EXPECT_EQ(ClassBuilder::Descriptions()["SetLock"], "64 32772 :11??");
    EXPECT_EQ(ClassBuilder::Descriptions()["dispatchEvent"], "0 0 eventName:8 isInsidePlugin:11? :12??");

    standin::MemberGate gate;
    host.runtime.Serve(IJSApiRuntime::MemberGate, [&] { return gate.Gate(); });
    MemberList filtered, whole;
    collection->GetProperties({kNoAddIn, 0}, &filtered);
    collection->GetProperties({1, 0}, &whole);
    // A context without an add-in sees just the four general event members through the gate;
    // add-in 1 sees all fifteen.
    EXPECT_THAT(filtered.Names(),
                ElementsAre("addEventListener", "removeEventListener", "dispatchEvent", "getAllEventInfo"));
    EXPECT_EQ(whole.members.size(), 15U);
}

TEST_F(TaskPanes, GateSeesCallsAndCallbacksCheckTheirObjectAndTheHost) {
    FakeObject gate;
    const JSMemberRecord* called = nullptr;
    host.runtime.Link(IJSApiRuntime::MemberGate, gate);
    // The gate is told of the member record before the call, which gives the test the raw callback
    // to use directly.
    gate.Serve(IJSMemberGate::BeforeMemberCall, [&](auto&, auto&, auto* member) { called = member; });
    panes->Get("Count");
    ASSERT_TRUE(called);
    const auto count = reinterpret_cast<JSPropertyCallback>(called->callback);
    // A null object is answered with 1, and the result and error pointers are null as well, so the
    // callback has to cope with having nowhere to write.
    EXPECT_EQ(count(nullptr, {}, nullptr, nullptr), 1);
    Outcome outcome;
    // Once the service is detached, even a valid object gets a refusal with its error text.
    host.service->Detach();
    outcome.status = count(collection.Get(), {}, &outcome.result, &outcome.error);
    EXPECT_EQ(Refusal(outcome), "jsapi app is empty");
}

}  // namespace
