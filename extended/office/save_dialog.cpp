/*
 * Fills an ordered list of UTF-16 key and value pairs with the settings of a save dialog, passes
 * it to the shell service and reads the chosen name from a second map that the shell gives back.
 * ShowSaveAsDialog drives this: DialogFor derives the settings from the suggested name, and
 * InitSaveAsDlgParams writes them as text under the keys. Whoever reads the map gets a new BSTR
 * made by HandOut, not a pointer into the pairs.
 */
#include "extended/office/save_dialog.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/nrt.h"
#include "platform/owners.h"
#include "runtime/qt_text.h"

namespace {

constexpr int32_t kSaveAsDialogKind = 0x3001;
constexpr uint32_t kSaveAsOptions = 0x86006;

// The copy belongs to the caller, who has to free it. A null string after Detach is reported as
// lack of memory.
HRESULT HandOut(std::u16string_view text, BSTR* copy) {
    if (!copy) return E_POINTER;
    *copy = Bstr(text).Detach();
    return *copy ? S_OK : E_OUTOFMEMORY;
}

// "docs/Report.docx" gives the name "Report" and the extension ".docx"; the folder is not carried
// over, and initialDir stays empty. A name without a suffix gives a lone dot as extension.
SaveAsDialog DialogFor(const QFileInfo& suggestion) {
    return {.fileName = suggestion.baseName(),
            .defaultExt = u'.' + suggestion.suffix(),
            .defaultFileName = suggestion.baseName(),
            .filter = nrt::nCachedTr("zeb_zebcore_persist", "All Files(*.*)", "TxDesc_All", -1),
            .filterIndex = 1,
            .options = kSaveAsOptions};
}

}  // namespace

void NOpenSaveDlgParams::AddString(std::u16string_view key, const QString& value) {
    // Nothing looks for an earlier pair with the same key: a repeated key is kept twice, and a
    // lookup by key finds the first. The order of the calls is the order of the indexes.
    pairs_.push_back({std::u16string(key), value.toStdU16String()});
}

void NOpenSaveDlgParams::AddBool(std::u16string_view key, bool value) {
    AddString(key, value ? "True" : "False");
}

HRESULT NOpenSaveDlgParams::QueryInterface(const IID& iid, void** object) {
    if (!object) return E_POINTER;
    if (iid != IROStringsMap::kIid && iid != IUnknown::kIid) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // As every QueryInterface does, although it counts nothing here.
    AddRef();
    *object = this;
    return S_OK;
}

HRESULT NOpenSaveDlgParams::GetCount(uint32_t* count) {
    if (!count) return E_POINTER;
    *count = static_cast<uint32_t>(pairs_.size());
    return S_OK;
}

HRESULT NOpenSaveDlgParams::GetText(BSTR* text) {
    std::u16string lines;
    // The last line ends in a line break too, and an empty map gives an empty text.
    for (const auto& [key, value] : pairs_) lines += key + u'=' + value + u"\r\n";
    return HandOut(lines, text);
}

HRESULT NOpenSaveDlgParams::GetKeyAt(int32_t index, BSTR* key) {
    return GetAt(index, &Pair::key, key);
}

HRESULT NOpenSaveDlgParams::GetValueAt(int32_t index, BSTR* value) {
    return GetAt(index, &Pair::value, value);
}

HRESULT NOpenSaveDlgParams::GetValueOf(BSTR key, BSTR* value) {
    const int32_t index = IndexOfKey(key);
    // An unknown key is E_FAIL and leaves the output untouched, while a bad index in GetAt is
    // kIndexOutOfRange.
    return index < 0 ? E_FAIL : GetValueAt(index, value);
}

int32_t NOpenSaveDlgParams::IndexOfKey(BSTR key) {
    const auto found = std::ranges::find(pairs_, BstrView(key), &Pair::key);
    return found == pairs_.end() ? -1 : static_cast<int32_t>(found - pairs_.begin());
}

HRESULT NOpenSaveDlgParams::GetAt(int32_t index, std::u16string Pair::*half, BSTR* text) const {
    // The cast turns a negative index into a huge one, -1 into 4294967295, so the single
    // comparison below rejects both ends.
    const auto position = static_cast<uint32_t>(index);
    return position < pairs_.size() ? HandOut(pairs_[position].*half, text) : kIndexOutOfRange;
}

void InitSaveAsDlgParams(NOpenSaveDlgParams& parameters, const SaveAsDialog& dialog) {
    const QString usualTitle = nrt::nCachedTr("cmn_cmncomm", "Save As", "_cmn_SaveDiagTitle", -1);
    parameters.AddString(u"Title", dialog.title.isEmpty() ? usualTitle : dialog.title);
    // Written in hexadecimal: kSaveAsOptions becomes "0x86006", while the filter indexes are
    // written in decimal.
    parameters.AddString(u"Options", "0x" + QString::number(dialog.options, 16));
    parameters.AddString(u"FilterIndex", QString::number(dialog.filterIndex));
    parameters.AddString(u"FileName", dialog.fileName);
    parameters.AddString(u"DefaultExt", dialog.defaultExt);
    parameters.AddString(u"DefaultFileName", dialog.defaultFileName);
    parameters.AddBool(u"Ctl3D", dialog.ctl3D);
    parameters.AddString(u"Filter", dialog.filter);
    parameters.AddString(u"InitialDir", dialog.initialDir);
    // With index 0 both template keys are left out, so looking them up fails instead of giving an
    // empty text.
    if (dialog.templateFilterIndex != 0) {
        parameters.AddString(u"TemplateFilterIndex", QString::number(dialog.templateFilterIndex));
        parameters.AddString(u"TemplateDir", dialog.templateDir);
    }
    parameters.AddString(u"SecurityFilters", dialog.securityFilters);
}

QString ShowSaveAsDialog(IJSApiHost* host, const QString& suggestedName) {
    IShellService* shell = host ? IJSApiHost::ShellService(host) : nullptr;
    if (!shell) return {};
    NOpenSaveDlgParams parameters;
    InitSaveAsDlgParams(parameters, DialogFor(QFileInfo(suggestedName)));

    ComPtr<IROStringsMap> results;
    // The parameters die with this function and their AddRef keeps nothing alive, so no use of
    // them may outlast this call.
    const HRESULT status = IShellService::ShowDialog(shell, kSaveAsDialogKind, &parameters, results.Receive(), 0, 0);
    Bstr name;
    // A failed call, a success without a map and a map without "FileNames" all end as the empty
    // name; the caller cannot tell them apart.
    if (Failed(status) || !results || Failed(results->GetValueOf(Bstr(u"FileNames").Get(), name.Receive()))) return {};
    return ToQString(name.Get());
}
