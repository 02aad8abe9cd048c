// A script's function as the library holds it, a listener for instance.
#pragma once

#include "standin/host/script_engine.h"
#include "standin/virtual_table.h"

namespace standin {

// Only the host asks for it. The same function handed over twice gives two objects with one `Function()`.
struct IScriptFunction : Destroyable<IUnknown> {
    static constexpr IID kIid = Guid("5D1C7A90-3B64-4E0F-8C27-91A6F4D2B358");

    virtual JSObjectRef Function() const = 0;
};

class ScriptFunction final : public NJCUnknownWarp<IScriptFunction> {
public:
    ScriptFunction(const ScriptEngine& engine, JSObjectRef function) : function_(engine, function) {}

    JSObjectRef Function() const override { return function_.Object(); }

private:
    ProtectedValue function_;
};

}  // namespace standin
