// The cores behind the objects of the model: of the application, its documents, their ranges, shapes and text frames.
//
// An object that an entry returns is borrowed; one that it writes to an out pointer comes with a reference, unless the
// entry says otherwise.
#pragma once

#include "platform/application.h"

struct IJdeService;
struct INDocumentCore;

// Notifications to a document. The receiver reads the record during the call only.

struct INNotifyReceiver;

struct cmnNotify {
    cmnNotify(int32_t notification, INNotifyReceiver* to) : code(notification), receiver(to) {}
    // The deleting destructor. The records live on the stack and own nothing, so it has nothing to do.
    virtual void* Destroy(uint32_t /*flags*/) { return this; }

    int32_t code;
    INNotifyReceiver* receiver;
    uint64_t reserved = 0;
};

// The spelling is the application's.
template <class First>
struct cmnNotfiyArg1 : cmnNotify {
    cmnNotfiyArg1(int32_t notification, INNotifyReceiver* to, First value)
        : cmnNotify(notification, to), first(value) {}

    First first;
};

template <class First, class Second>
struct cmnNotfiyArg2 : cmnNotfiyArg1<First> {
    cmnNotfiyArg2(int32_t notification, INNotifyReceiver* to, First one, Second other)
        : cmnNotfiyArg1<First>(notification, to, one), second(other) {}

    Second second;
};

// Runs the named command with a number.
using CommandNotification = cmnNotfiyArg2<const char16_t*, uint64_t>;
inline constexpr int32_t kNotifyRunCommand = 2073;
static_assert(sizeof(CommandNotification) == 48);

struct INNotifyReceiver : Interface<INNotifyReceiver> {
    // Non-zero when the notification has been handled.
    static constexpr Slot<15, int32_t(cmnNotify* notification)> Notify{};
};

struct INDocumentFrame : Interface<INDocumentFrame> {
    static constexpr Slot<35, INNotifyReceiver*()> Receiver{};
};

// The application and its documents

struct INInputOutputState : Interface<INInputOutputState> {
    // A boolean of one byte.
    static constexpr Slot<78, uint8_t()> IsLastBroken{};
};

// What the core of the Application object answers.
struct INApplicationCore : Interface<INApplicationCore, IUnknown> {
    static constexpr IID kIid = Guid("60EFEBDA-BED0-405D-A60F-B26F167A1748");

    static constexpr Slot<35, INDocumentCore*()> ActiveDocument{};
    static constexpr Slot<36, IUnknown*()> ActiveView{};
    static constexpr Slot<47, INInputOutputState*()> InputOutputState{};
    // The environment's own objects pass 0, and those who come from outside it 1.
    static constexpr Slot<133, IJdeService*(int32_t startsIt)> ScriptEnvironment{};
};

// The Application object has one more field than the other objects of the model. It may be null.
struct INApplicationObject : INModelObject {
    INApplicationCore* applicationCore;

protected:
    ~INApplicationObject() = default;
};
static_assert(sizeof(INApplicationObject) == 104 + sizeof(void*));

struct INDocumentCore : Interface<INDocumentCore, IUnknown> {
    static constexpr IID kIid = Guid("62EFEBDA-BED0-405D-A60F-B26F167A1748");

    static constexpr Slot<5, INApplicationCore*()> Application{};
    static constexpr Slot<14, IUnknown*(intptr_t reserved)> AutomationObject{};
    // A state that saving changes.
    static constexpr Slot<31, void(int32_t state)> SetSaveState{};
    static constexpr Slot<32, int32_t()> SaveState{};
    static constexpr Slot<36, void(BSTR name)> SetName{};
    static constexpr Slot<40, INDocumentFrame*()> Frame{};
};

// Sheets

inline constexpr IID IID_INSheet = Guid("106CCCF5-B459-4ACC-A60A-7933A7E0AC7A");

struct INSheetView : Interface<INSheetView, IUnknown> {
    static constexpr IID kIid = Guid("EB9D8A23-0693-40E2-81A9-2983D1E27A17");

    // As the sheet answers IID_INSheet.
    static constexpr Slot<80, IUnknown*()> Sheet{};
};

struct INRangeAreas : Interface<INRangeAreas, IUnknown> {
    static constexpr Slot<3, HRESULT(uint32_t* count)> Count{};
    // The area's core is borrowed.
    static constexpr Slot<4, HRESULT(uint32_t indexFromZero, int32_t* unused, void** area)> Item{};
};

// What a Range object answers.
struct INRangeCore : Interface<INRangeCore, IUnknown> {
    static constexpr IID kIid = Guid("8194CBC6-95C5-4857-A78B-1DB97A8F807F");

    static constexpr Slot<5, HRESULT(INRangeAreas** areas, intptr_t reserved)> GetAreas{};
};

// Shapes

struct INShapesCore : Interface<INShapesCore, IUnknown> {
    static constexpr IID kIid = Guid("000C031E-FFFF-0000-C000-000000000046");

    static constexpr Slot<6, IUnknown*()> Sheet{};
};

// Leads from a core to the objects that contain it.
struct INAncestry : Interface<INAncestry, IUnknown> {
    static constexpr IID kIid = Guid("991862B8-62C2-4C6C-8CEC-C9F823474C87");

    static constexpr Slot<11, HRESULT(const IID& iid, void** ancestor)> Find{};
};

struct INTextFrameCore : Interface<INTextFrameCore, IUnknown> {
    static constexpr IID kIid = Guid("000C0398-0000-0000-C000-000000000046");

    static constexpr Slot<23, HRESULT(IUnknown** equations)> GetEquations{};
};
