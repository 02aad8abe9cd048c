/*
 * Wraps JavaScriptCore: it evaluates source, calls functions, reads and writes properties, and
 * makes objects and functions that carry native data. Checked turns an exception of the engine
 * into a ScriptException, and CallNative turns one back when a script has called native code, so
 * errors cross the border both ways. Native data belongs to its script object. The finalizer only
 * queues it, and DestroyCollected frees it later, when an object is made or after a forced
 * collection.
 */
#include "standin/host/script_engine.h"

// Exported by the engine, though its installed headers leave them out.
extern "C" void JSGlobalContextSetUnhandledRejectionCallback(JSGlobalContextRef context, JSObjectRef function,
                                                             JSValueRef* exception);
extern "C" void JSSynchronousGarbageCollectForDebugging(JSContextRef context);

// The collector would not find the values of frames that the address sanitizer has moved off the stack.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "detect_stack_use_after_return=0";
}

namespace standin {
namespace {

// What objects made since the last collection may hold outside the engine before it collects again.
constexpr size_t kMostHeldOutside = size_t{64} << 20;

using StringPtr = std::unique_ptr<OpaqueJSString, decltype(&JSStringRelease)>;

// The engine copies the UTF-16 units, so the QString may go afterwards. The length is passed
// along, so a null character does not end the text.
StringPtr EngineString(const QString& text) {
    return {JSStringCreateWithCharacters(text.utf16(), static_cast<size_t>(text.size())), JSStringRelease};
}

struct FunctionData final : NativeData {
    NativeFunction function;
};

JSValueRef CallNative(JSContextRef /*context*/, JSObjectRef callee, JSObjectRef self, size_t count,
                      const JSValueRef arguments[], JSValueRef* exception) {
    try {
        // The private pointer was stored as a NativeData*, so it has to be cast back to that type
        // before the step down to FunctionData.
        const auto* data = static_cast<FunctionData*>(static_cast<NativeData*>(JSObjectGetPrivate(callee)));
        // The arguments are a view of the engine's array and are valid only during the call.
        return data->function(self, {arguments, count});
    } catch (const ScriptException& thrown) {
        *exception = thrown.value.Get();
        return nullptr;
    }
}

}  // namespace

// The context is held weakly, so a value may outlive the engine: lock then gives null and nothing
// is left to unprotect. A strong pointer would keep the context alive past the reset in
// ~ScriptEngine, as the engine's own prototypes are protected values too.
ProtectedValue::ProtectedValue(const ScriptEngine& engine, JSValueRef value)
    : value_(value, [weakContext = std::weak_ptr(engine.context_)](JSValueRef kept) {
          if (const auto context = weakContext.lock()) JSValueUnprotect(context.get(), kept);
      }) {
    JSValueProtect(engine.Context(), value);
}

// Calls a function of the engine that takes the context first and a place for an exception last.
template <class Function, class... Arguments>
auto ScriptEngine::Checked(Function function, Arguments... arguments) {
    JSValueRef exception = nullptr;
    // Checked(JSValueToNumber, value) calls JSValueToNumber(Context(), value, &exception). A void
    // function has no result to store, hence the two branches; in both, the exception is what
    // tells of a failure.
    if constexpr (std::is_void_v<decltype(function(Context(), arguments..., &exception))>) {
        function(Context(), arguments..., &exception);
        if (exception) Throw(exception);
    } else {
        const auto result = function(Context(), arguments..., &exception);
        if (exception) Throw(exception);
        return result;
    }
}

// Evaluate already runs while the members are initialised, so the context has to be declared
// before the two prototypes. They are fetched before any script runs, so a script that later
// replaces TypeError does not change them.
ScriptEngine::ScriptEngine()
    : objectClass_(MakeClass(nullptr)),
      functionClass_(MakeClass(CallNative)),
      context_(JSGlobalContextCreate(nullptr), JSGlobalContextRelease),
      functionPrototype_(*this, Evaluate("Function.prototype")),
      typeErrorPrototype_(*this, Evaluate("TypeError.prototype")) {}

// The reset must happen in the body, while the queue and its lock still exist, because the
// finalizers use both.
ScriptEngine::~ScriptEngine() {
    // Finalizes every object that is left.
    context_.reset();
}

JSValueRef ScriptEngine::Evaluate(const QString& source, const QString& fileName) {
    // The null object makes `this` the global object, and 1 is the line number that errors report
    // for the first line. Both temporary strings live until the call returns.
    return Checked(JSEvaluateScript, EngineString(source).get(), nullptr, EngineString(fileName).get(), 1);
}

JSValueRef ScriptEngine::Call(JSObjectRef function, ScriptArguments arguments) {
    return Checked(JSObjectCallAsFunction, function, nullptr, arguments.size(), arguments.data());
}

JSValueRef ScriptEngine::Get(JSObjectRef object, const QString& name) {
    return Checked(JSObjectGetProperty, object, EngineString(name).get());
}

JSValueRef ScriptEngine::Get(JSObjectRef array, uint32_t index) {
    return Checked(JSObjectGetPropertyAtIndex, array, index);
}

void ScriptEngine::Set(JSObjectRef object, const QString& name, JSValueRef value) {
    Checked(JSObjectSetProperty, object, EngineString(name).get(), value, kJSPropertyAttributeNone);
}

void ScriptEngine::Set(JSObjectRef array, uint32_t index, JSValueRef value) {
    Checked(JSObjectSetPropertyAtIndex, array, index, value);
}

QString ScriptEngine::ToText(JSValueRef value) {
    const StringPtr text(Checked(JSValueToStringCopy, value), JSStringRelease);
    // The engine's characters have no terminating null, so the length has to be given.
    return QString(reinterpret_cast<const QChar*>(JSStringGetCharactersPtr(text.get())),
                   static_cast<int>(JSStringGetLength(text.get())));
}

// The engine's own interface would convert a BigInt.
double ScriptEngine::ToNumber(JSValueRef value) {
    if (JSValueIsBigInt(Context(), value)) {
        // MakeError gives a plain Error. With the prototype replaced, a script's `instanceof
        // TypeError` holds for it. So 10n throws, while the string "10" gives 10.
        const JSObjectRef error = MakeError("Conversion from 'BigInt' to 'number' is not allowed.");
        JSObjectSetPrototype(Context(), error, typeErrorPrototype_.Get());
        Throw(error);
    }
    return Checked(JSValueToNumber, value);
}

JSObjectRef ScriptEngine::ToObject(JSValueRef value) {
    return Checked(JSValueToObject, value);
}

JSValueRef ScriptEngine::MakeString(const QString& text) const {
    return JSValueMakeString(Context(), EngineString(text).get());
}

JSObjectRef ScriptEngine::MakeObject(std::unique_ptr<NativeData> data, JSValueRef prototype) {
    return Make(objectClass_, std::move(data), prototype);
}

JSObjectRef ScriptEngine::MakeFunction(NativeFunction function) {
    auto data = std::make_unique<FunctionData>();
    data->function = std::move(function);
    // An object of a native class is callable but does not inherit from Function.prototype by
    // itself. Setting it provides `call`, `apply` and `bind`.
    return Make(functionClass_, std::move(data), functionPrototype_.Get());
}

JSObjectRef ScriptEngine::MakeError(const QString& message) const {
    const JSValueRef argument = MakeString(message);
    return JSObjectMakeError(Context(), 1, &argument, nullptr);
}

QString ScriptEngine::Describe(JSValueRef thrown, const QString& fallbackFile) {
    QString place = fallbackFile;
    QString message = "an exception that has no text";
    try {
        message = ToText(thrown);
        if (JSValueIsObject(Context(), thrown)) {
            const JSValueRef file = Get(ToObject(thrown), "sourceURL");
            if (JSValueIsString(Context(), file)) place = ToText(file) + ':' + ToText(Get(ToObject(thrown), "line"));
        }
    } catch (const ScriptException&) {
        // A thrown object can throw again when it is looked at; what is known so far has to do.
    }
    return place.isEmpty() ? message : place + ": " + message;
}

void ScriptEngine::HoldOutside(size_t bytes) {
    // Adds up what has been reported since the last forced collection, not what is still alive.
    // Three reports of 30 MiB make 30, 60 and 90; the third passes the limit of 64 MiB, so it
    // collects and the count starts again at 0.
    heldOutside_ += bytes;
    if (heldOutside_ < kMostHeldOutside) return;
    heldOutside_ = 0;
    // JSGarbageCollect only hurries the next collection on, and that still came far too late.
    JSSynchronousGarbageCollectForDebugging(Context());
    // The finalizers have only queued the data, so the memory is given back here.
    DestroyCollected();
}

void ScriptEngine::OnUnhandledRejection(std::function<void(JSValueRef reason)> handler) {
    const auto callback = [this, onRejection = std::move(handler)](JSObjectRef, ScriptArguments promiseAndReason) {
        // The engine passes the promise first and the reason last.
        onRejection(promiseAndReason.back());
        return Undefined();
    };
    Checked(JSGlobalContextSetUnhandledRejectionCallback, MakeFunction(callback));
}

ScriptEngine::ClassPtr ScriptEngine::MakeClass(JSObjectCallAsFunctionCallback call) {
    JSClassDefinition definition = kJSClassDefinitionEmpty;
    // Make gives each object its prototype, so the class needs none of its own.
    definition.attributes = kJSClassAttributeNoAutomaticPrototype;
    definition.finalize = Finalize;
    // Null for plain objects, which makes them not callable.
    definition.callAsFunction = call;
    return {JSClassCreate(&definition), JSClassRelease};
}

// The engine may run this on any thread and in the middle of a collection, where calls back into
// it are not allowed. Native destructors could make such calls, so the data is only queued, under
// the lock.
void ScriptEngine::Finalize(JSObjectRef object) {
    auto* data = static_cast<NativeData*>(JSObjectGetPrivate(object));
    const std::lock_guard lock(data->engine_->collectedLock_);
    data->engine_->collected_.emplace_back(data);
}

JSObjectRef ScriptEngine::Make(const ClassPtr& nativeClass, std::unique_ptr<NativeData> data, JSValueRef prototype) {
    // Each new object is an occasion to free the data of dead ones, at a point where calling the
    // engine is allowed.
    DestroyCollected();
    // Must be set before the object exists, as Finalize finds the queue through it.
    data->engine_ = this;
    // From here on the script object owns the data, and Finalize takes it back into a unique_ptr.
    const JSObjectRef object = JSObjectMake(Context(), nativeClass.get(), data.release());
    JSObjectSetPrototype(Context(), object, prototype);
    return object;
}

void ScriptEngine::DestroyCollected() {
    // Declared first, so that the data is destroyed after the lock is given up.
    std::vector<std::unique_ptr<NativeData>> collected;
    const std::lock_guard lock(collectedLock_);
    // Only pointers change hands under the lock, so a finalizer on another thread waits briefly,
    // and a destructor that leads back to the queue finds the lock free.
    collected.swap(collected_);
}

}  // namespace standin
