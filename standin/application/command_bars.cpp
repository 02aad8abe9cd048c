#include "standin/application/command_bars.h"

#include <map>

namespace standin {
namespace {

class CommandBars final : public ModelObject {
public:
    explicit CommandBars(const VirtualTable<CommandBars>& table)
        : ModelObject(CommandBarsEntries::kClass, table.FacetOf(this)) {}

    bool IsEnabled(BSTR command) { return SwitchOf(command); }
    void Enable(BSTR command, VARIANT_BOOL isEnabled) { SwitchOf(command) = isEnabled != VARIANT_FALSE; }

private:
    bool& SwitchOf(BSTR command) {
        const auto found = switches_.find(BstrView(command));
        Require(found != switches_.end());
        return found->second;
    }

    std::map<std::u16string_view, bool> switches_{{u"Copy", true}, {u"Cut", true}};
};

}  // namespace

ComPtr<ModelObject> MakeCommandBars() {
    static const auto table = VirtualTable<CommandBars>()
                                  .Counted()
                                  .Serve<&CommandBars::IsEnabled>(CommandBarsEntries::GetEnabledMso)
                                  .Serve<&CommandBars::Enable>(ICommandBars::SetEnabledMso);
    return MakeCounted<CommandBars>(table);
}

}  // namespace standin
