// The dialog that asks for a file name, and the map in which it takes its parameters.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/strings_map.h"

// Lives on its user's stack, so references to it are not counted.
class NOpenSaveDlgParams final : public IROStringsMap {
public:
    void AddString(std::u16string_view key, const QString& value);
    void AddBool(std::u16string_view key, bool value);

    HRESULT QueryInterface(const IID& iid, void** object) override;
    uint32_t AddRef() override { return 2; }
    uint32_t Release() override { return 1; }

    HRESULT GetCount(uint32_t* count) override;
    HRESULT GetItem(int32_t /*index*/, BSTR* /*item*/) override { return E_NOTIMPL; }
    int32_t IndexOf(BSTR /*item*/) override { return -1; }
    // A line "key=value" for each pair.
    HRESULT GetText(BSTR* text) override;

    HRESULT GetKeyAt(int32_t index, BSTR* key) override;
    HRESULT GetValueAt(int32_t index, BSTR* value) override;
    HRESULT GetValueOf(BSTR key, BSTR* value) override;
    int32_t IndexOfKey(BSTR key) override;

private:
    struct Pair {
        std::u16string key;
        std::u16string value;
    };

    HRESULT GetAt(int32_t index, std::u16string Pair::*half, BSTR* text) const;

    std::vector<Pair> pairs_;
};

struct SaveAsDialog {
    QString fileName = {};
    QString defaultExt = {};
    QString defaultFileName = {};
    QString filter = {};
    int32_t filterIndex = 0;
    QString title = {};  // empty for the usual one
    uint32_t options = 0;
    QString initialDir = {};
    bool ctl3D = false;
    int32_t templateFilterIndex = 0;  // 0 when there are no templates
    QString templateDir = {};
    QString securityFilters = {};
};

void InitSaveAsDlgParams(NOpenSaveDlgParams& parameters, const SaveAsDialog& dialog);

// Answers the chosen name: empty when none was chosen or the dialog cannot be shown. The host may be null.
QString ShowSaveAsDialog(IJSApiHost* host, const QString& suggestedName);
