// The least that a host can do: with none of the library's headers and no QCoreApplication, it loads the library, fills
// the type tables, reads a property from the numbers alone, and exits.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>

namespace {

struct Value {
    uint16_t kind;
    int64_t payload;
    void* rest[3];
};
struct Context {
    int32_t addIn;
    int64_t value;
};
using Get = int32_t (*)(bool, const Context*, int, void*, Value*, void*, Value*);
struct TypeRecord {
    void (*registrar)(void*, const Context*, Get*, void**, void**, void* list);
    int32_t id;
};

template <class Result, class... Arguments>
Result Call(void* object, int entry, Arguments... arguments) {
    return (*static_cast<Result (***)(void*, Arguments...)>(object))[entry](object, arguments...);
}

// An object all of whose entries are one function.
struct Uniform {
    explicit Uniform(auto* function) {
        for (void*& entry : entries) entry = reinterpret_cast<void*>(function);
    }
    void** table = entries;
    void* entries[16];
};

}  // namespace

int main() {
    void* library = dlopen(DIVOZAZU_LIBRARY, RTLD_NOW);
    if (!library) return std::puts(dlerror()), 1;
    void* service = reinterpret_cast<void* (*)(void*)>(dlsym(library, "InitJsApiHostService"))(nullptr);
    Call<int32_t>(service, 4);

    TypeRecord application{};
    Call<int32_t>(service, 8, true, &application);
    if (application.id != 8202) return std::puts("entry 8 did not type the application"), 1;

    const Context context{-1, -1};
    Uniform list(+[]() -> void* { return nullptr; });
    Get get = nullptr;
    void* unused = nullptr;
    application.registrar(nullptr, &context, &get, &unused, &unused, &list);

    Uniform object(+[](void*, int32_t* creator) { return *creator = 42, 0; });
    Value result{};
    Value error{};
    const int32_t status = get(true, &context, 1, &object, &result, nullptr, &error);
    if (status != 0 || result.kind != 3 || result.payload != 42) return std::puts("Creator was not read"), 1;
    return 0;
}
