// JavaScriptCore, with owners and exceptions in place of its C conventions. It knows nothing of the library.
//
// The collector finds values on the stack by itself. One that is kept anywhere else needs a ProtectedValue.
#pragma once

#include <JavaScriptCore/JavaScript.h>

#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace standin {

class ScriptEngine;

// Keeps a value from being collected. It may outlive the engine, but must not be used then.
class ProtectedValue {
public:
    ProtectedValue(const ScriptEngine& engine, JSValueRef value);

    JSValueRef Get() const { return value_.get(); }
    JSObjectRef Object() const { return const_cast<JSObjectRef>(Get()); }

private:
    std::shared_ptr<const OpaqueJSValue> value_;
};

// A script's exception on its way through C++. Thrown in a native function, it reaches the calling script.
struct ScriptException {
    ProtectedValue value;
};

// What a script object carries for C++. It is destroyed after the object has been collected, or with the engine.
class NativeData {
public:
    virtual ~NativeData() = default;

private:
    friend ScriptEngine;
    ScriptEngine* engine_ = nullptr;
};

using ScriptArguments = std::span<const JSValueRef>;
using NativeFunction = std::function<JSValueRef(JSObjectRef self, ScriptArguments arguments)>;

class ScriptEngine {
public:
    ScriptEngine();
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;
    ~ScriptEngine();

    JSGlobalContextRef Context() const { return context_.get(); }
    JSObjectRef Global() const { return JSContextGetGlobalObject(Context()); }

    // These throw a ScriptException when the script does.
    JSValueRef Evaluate(const QString& source, const QString& fileName = {});
    JSValueRef Call(JSObjectRef function, ScriptArguments arguments);
    JSValueRef Call(JSObjectRef function, std::initializer_list<JSValueRef> arguments) {
        return Call(function, ScriptArguments(arguments));
    }
    JSValueRef Get(JSObjectRef object, const QString& name);
    JSValueRef Get(JSObjectRef array, uint32_t index);
    void Set(JSObjectRef object, const QString& name, JSValueRef value);
    void Set(JSObjectRef array, uint32_t index, JSValueRef value);
    QString ToText(JSValueRef value);
    // As the language converts, where a BigInt is a TypeError.
    double ToNumber(JSValueRef value);
    JSObjectRef ToObject(JSValueRef value);

    JSValueRef Undefined() const { return JSValueMakeUndefined(Context()); }
    JSValueRef MakeBoolean(bool value) const { return JSValueMakeBoolean(Context(), value); }
    JSValueRef MakeNumber(double value) const { return JSValueMakeNumber(Context(), value); }
    JSValueRef MakeString(const QString& text) const;
    JSObjectRef MakeArray() const { return JSObjectMakeArray(Context(), 0, nullptr, nullptr); }
    JSObjectRef MakeObject() const { return JSObjectMake(Context(), nullptr, nullptr); }
    JSObjectRef MakeObject(std::unique_ptr<NativeData> data, JSValueRef prototype);
    JSObjectRef MakeFunction(NativeFunction function);
    // An Error that points at the running script's line.
    JSObjectRef MakeError(const QString& message) const;
    [[noreturn]] void Throw(JSValueRef value) const { throw ScriptException{{*this, value}}; }

    // Null for an object that carries something else, or nothing.
    template <class Data>
    static Data* DataOf(JSObjectRef object) {
        return dynamic_cast<Data*>(static_cast<NativeData*>(JSObjectGetPrivate(object)));
    }

    // Counts what an object that was just made holds outside the engine, which the collector cannot see. Once that
    // passes a bound since the last collection, collects at once; else small objects that hold much pile up.
    void HoldOutside(size_t bytes);

    // "file:line: message", for a value that was thrown. Only an Error knows its place.
    QString Describe(JSValueRef thrown, const QString& fallbackFile = {});
    // The handler gets the reason of every rejected promise that nobody has handled.
    void OnUnhandledRejection(std::function<void(JSValueRef reason)> handler);

private:
    friend ProtectedValue;
    using ClassPtr = std::unique_ptr<OpaqueJSClass, decltype(&JSClassRelease)>;

    static ClassPtr MakeClass(JSObjectCallAsFunctionCallback call);
    static void Finalize(JSObjectRef object);
    JSObjectRef Make(const ClassPtr& nativeClass, std::unique_ptr<NativeData> data, JSValueRef prototype);
    void DestroyCollected();
    template <class Function, class... Arguments>
    auto Checked(Function function, Arguments... arguments);

    // A finalizer may run on any thread and must not call the engine, so it only hands its data over.
    std::mutex collectedLock_;
    std::vector<std::unique_ptr<NativeData>> collected_;
    size_t heldOutside_ = 0;

    ClassPtr objectClass_;
    ClassPtr functionClass_;
    std::shared_ptr<OpaqueJSContext> context_;
    ProtectedValue functionPrototype_;
    ProtectedValue typeErrorPrototype_;
};

}  // namespace standin
