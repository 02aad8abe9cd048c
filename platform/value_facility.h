// The script runtime's JSON writer. What an entry writes to an out pointer comes with a reference.
#pragma once

#include "platform/com.h"
#include "platform/slot.h"

class QString;

struct IJSJsonObject : Interface<IJSJsonObject, IUnknown> {
    static constexpr Slot<3, void(const QString& key, const QString& value)> SetString{};
};

struct IJSJsonDocument : Interface<IJSJsonDocument, IUnknown> {
    static constexpr Slot<23, void(IJSJsonObject* root)> SetRoot{};
};

struct IJSValueFacility : Interface<IJSValueFacility> {
    static constexpr Slot<51, void(IJSJsonObject** object)> NewJsonObject{};
    static constexpr Slot<52, void(IJSJsonDocument** document)> NewJsonDocument{};
    static constexpr Slot<56, void(QString* text, IJSJsonDocument* document, int32_t style)> WriteJson{};
};
