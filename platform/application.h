// The application's own interfaces, beside its object model. An object that an entry returns is borrowed; one that it
// writes to an out pointer comes with a reference.
#pragma once

#include "platform/com.h"
#include "platform/slot.h"

struct ICommandBars;
struct IWorkbook;
struct IWorkbooks;

struct INModelCore : Interface<INModelCore, IUnknown> {
    static constexpr Slot<3, uint32_t()> ClassCode{};
};

// What every object of the model answers. The application fixes this layout; `core` may be null.
struct INModelObject : IUnknown {
    static constexpr IID kIid = Guid("D49388D9-ACE1-43E9-84D7-6DC8D56E2B07");

    void* reserved[11];
    INModelCore* core;

protected:
    ~INModelObject() = default;
};
static_assert(sizeof(INModelObject) == 96 + sizeof(void*));

// The automation interface of the Application object, as far as it is called by name.
struct IApplication : Interface<IApplication, IDispatch> {
    static constexpr IID kIid = Guid("000208D5-0000-0000-C000-000000000046");

    static constexpr Slot<18, HRESULT(IWorkbook** workbook)> ActiveWorkbook{};
    static constexpr Slot<25, HRESULT(ICommandBars** bars)> CommandBars{};
    static constexpr Slot<52, HRESULT(IWorkbooks** workbooks)> Workbooks{};
    static constexpr Slot<230, HRESULT()> Quit{};
};

// Notifications

inline constexpr int32_t kNotifyShutdown = 17;

struct NCoreNotification {
    const void* virtualTable;
    int32_t code;
};

struct INCoreNotifyFilter {
    // The deleting destructor: bit 0 of the flags frees the object.
    virtual void* Destroy(uint32_t flags) = 0;
    virtual int32_t OnNotify(const NCoreNotification* notification) = 0;

protected:
    ~INCoreNotifyFilter() = default;
};

struct INCoreNotifyHub : Interface<INCoreNotifyHub, IUnknown> {
    static constexpr IID kIid = Guid("7FF228F6-B2AD-4689-B67E-A38ACC0E7600");

    static constexpr Slot<16, void(INCoreNotifyFilter* filter)> RegisterFilter{};
    static constexpr Slot<17, void(INCoreNotifyFilter* filter)> UnregisterFilter{};
};

// The application core. What its three modes mean is the application's affair; the library only keeps the order of
// the calls.

struct INCoreModeTarget : Interface<INCoreModeTarget> {
    static constexpr Slot<0, void()> EnterMode0{};
    static constexpr Slot<1, void()> EnterMode1{};
    static constexpr Slot<2, void()> EnterMode2{};
};

struct INCoreModeOwner : Interface<INCoreModeOwner> {
    static constexpr Slot<49, INCoreModeTarget*()> Target{};
};

struct INCoreModeLock : Interface<INCoreModeLock> {
    static constexpr Slot<52, int32_t()> IsLocked{};
};

struct INCoreModeObserver : Interface<INCoreModeObserver> {
    static constexpr Slot<1, void()> OnMode2{};
    static constexpr Slot<2, void()> OnMode1{};
};

struct INCoreModeState : Interface<INCoreModeState> {
    static constexpr Slot<13, int32_t()> IsSettled{};
    static constexpr Slot<14, void()> SettleInMode0{};
    static constexpr Slot<15, void()> SettleOutsideMode0{};
    static constexpr Slot<19, void()> BeginStep{};
    static constexpr Slot<20, void()> EndStep{};
};

struct INCoreService : Interface<INCoreService> {
    static constexpr Slot<25, void(intptr_t value, int32_t kind)> Submit{};
    static constexpr Slot<27, void()> Flush{};
};

struct INAppCore : Interface<INAppCore, IUnknown> {
    static constexpr IID kIid = Guid("D8790035-B306-44C0-AFA9-95039D997B50");

    static constexpr Slot<68, INCoreModeOwner*(intptr_t reserved)> ModeOwner{};
    static constexpr Slot<194, INCoreModeLock*()> ModeLock{};
    static constexpr Slot<199, INCoreService*()> Service{};
    static constexpr Slot<244, void()> Synchronize{};
    static constexpr Slot<257, INCoreModeObserver*()> ModeObserver{};
    static constexpr Slot<270, INCoreModeState*()> ModeState{};
};

// Workbooks and sheets

// The core of a book or a sheet, which keeps its code name. The text that it gives is borrowed.
struct INCodeNamed : Interface<INCodeNamed> {
    static constexpr Slot<8, HRESULT(const char16_t** name, intptr_t reserved)> GetCodeName{};
    static constexpr Slot<9, HRESULT(const char16_t* name, int32_t length)> SetCodeName{};
};

struct INSheetCore : Interface<INSheetCore, IUnknown> {
    static constexpr IID kIid = Guid("FBF54791-2A1B-47F8-B1B5-3ABAFCE6B721");

    static constexpr Slot<3, INCodeNamed*()> Sheet{};
};

struct INSheetObject : Interface<INSheetObject, IUnknown> {
    static constexpr Slot<14, IUnknown*(intptr_t reserved)> AutomationObject{};
};

struct INSheetCollection : Interface<INSheetCollection, IUnknown> {
    static constexpr Slot<29, HRESULT(int32_t* count)> Count{};
    static constexpr Slot<30, HRESULT(VARIANT indexFromOne, INSheetObject** sheet)> Item{};
};

struct INApplicationCore;

struct INWorkbookCore : Interface<INWorkbookCore, IUnknown> {
    static constexpr IID kIid = Guid("6A43A83E-D386-4456-93CA-9C83B231E612");

    static constexpr Slot<5, INApplicationCore*()> Application{};
    static constexpr Slot<14, IUnknown*(intptr_t reserved)> AutomationObject{};
    static constexpr Slot<182, INCodeNamed*()> Book{};
    static constexpr Slot<447, HRESULT(INSheetCollection** sheets)> Sheets{};
};
