// The application's web shapes, the extensions that they show, and the data of the workbook on which those work.
//
// An object that an entry returns is borrowed; one that it writes to an out pointer comes with a reference. Plain wide
// text is borrowed too, and may be null.
#pragma once

#include <map>

#include "platform/com.h"
#include "platform/slot.h"

// Describes the entries of the application's objects by position and signature, so that they can
// be called without its headers. From an id, IWebExtensionService finds a shape, from the shape
// its extension, and from there the path leads to the document, its theme and the color
// interpreter. IWebDataSourceProvider leads to the data source, which registers and creates ranges
// of the workbook. A position and its signature must match the application's object, or a call
// reaches another function or misreads its arguments.
class QImage;
class QString;

namespace drawing {
struct SchemeColorInterpreter;
}

// Walks pairs of texts, starting on the first. The two kinds differ in the entry that tells whether there is one.
template <size_t EmptyEntry>
struct ITextPairs : Interface<ITextPairs<EmptyEntry>, IUnknown> {
    // Fails past the last pair.
    static constexpr InterfaceSlot<ITextPairs, 3, HRESULT()> Next{};
    // Read the pair before calling Next, as the walk already stands on the first one; calling Next
    // beforehand would skip it.
    static constexpr InterfaceSlot<ITextPairs, 4, const char16_t*()> Key{};
    static constexpr InterfaceSlot<ITextPairs, 5, const char16_t*()> Value{};
    // Ask this before the first Key, since a walk may have no pairs. It sits at entry 7 for web
    // properties and at entry 8 for range infos, so the two aliases cannot stand in for each
    // other.
    static constexpr InterfaceSlot<ITextPairs, EmptyEntry, int32_t()> IsEmpty{};
};
using IWebPropertyEnumerator = ITextPairs<7>;
using IRangeInfoEnumerator = ITextPairs<8>;

// The void entries report no status, so a caller should empty the BSTR or VARIANT beforehand to be
// able to tell that nothing was written. What they do write belongs to the caller, who frees it,
// whereas the text from Address is borrowed.
struct IWebDataRange : Interface<IWebDataRange, IUnknown> {
    static constexpr Slot<4, void(BSTR* json)> GetTextInJson{};
    static constexpr Slot<5, void(BSTR* json)> GetValueInJson{};
    static constexpr Slot<6, const char16_t*()> Address{};
    static constexpr Slot<15, void(VARIANT* data)> GetData{};
    static constexpr Slot<18, void(VARIANT* format)> GetFormat{};
    static constexpr Slot<20, int32_t()> NumberFormatMode{};
    static constexpr Slot<22, void(VARIANT* rows)> GetHiddenRows{};
    static constexpr Slot<24, void(VARIANT* columns)> GetHiddenColumns{};
};

// What a data source takes to be registered.
inline constexpr IID IID_IWebDataRange = Guid("0FC05627-B021-45B9-AB0E-6C67A143B70A");

struct IWebDataSource : Interface<IWebDataSource, IUnknown> {
    // The only type whose data sources have the entries below.
    static constexpr int32_t kSheetType = 1;

    // Ask this first and go on only when the answer is kSheetType. For another type, entry 8 need
    // not be RegisterDataRange at all.
    static constexpr Slot<4, int32_t()> Type{};
    // The name given here is the one by which UnregisterDataRange removes the range again.
    static constexpr Slot<8, HRESULT(BSTR name, IWebDataRange* range, int32_t reserved)> RegisterDataRange{};
    static constexpr Slot<9, HRESULT(BSTR name)> UnregisterDataRange{};
    // Takes the name as a VARIANT, where registering takes a BSTR. There is no status, so set the
    // range pointer to null before the call to recognise a name that was not found.
    static constexpr Slot<11, void(VARIANT* name, IWebDataRange** range)> GetDataRange{};
    static constexpr Slot<13, void(VARIANT source, IWebDataRange** range)> CreateDataRange{};
    // Has neither an out pointer nor a status, so unlike CreateDataRange it gives the caller
    // nothing to use on return.
    static constexpr Slot<14, void(VARIANT source)> CreateDataRangeAsync{};
    static constexpr Slot<16, HRESULT()> Activate{};
    static constexpr Slot<17, void(IRangeInfoEnumerator** ranges)> EnumerateRanges{};
    static constexpr Slot<18, HRESULT(int32_t, int32_t)> InitDemoRange{};
    // Rows and columns count from zero: the cell in the fifth row and third column is 4, 2.
    static constexpr Slot<19, HRESULT(int32_t rowFromZero, int32_t columnFromZero, VARIANT* value)> SetDemoRangeItem{};
    static constexpr Slot<20, void(IWebDataRange** range)> ApplyDemoRange{};
    static constexpr Slot<28, void(bool, int32_t)> ShowHighlight{};
    static constexpr Slot<29, void(int32_t, BSTR, BSTR, BSTR)> SetHighlight{};
    // The adjusted address is a new string for the caller to free; the one passed in stays the
    // caller's own.
    static constexpr Slot<30, void(BSTR address, int32_t, int32_t, int32_t, int32_t, BSTR* adjusted)> AdjustAddress{};
    static constexpr Slot<31, void(BSTR info)> SetChartInfo{};
};

// The data source that it returns is borrowed, so a caller that keeps it must add a reference.
struct IWebDataSourceProvider : Interface<IWebDataSourceProvider, IUnknown> {
    static constexpr IID kIid = Guid("B86E6AB3-0A0F-4C58-AB65-478522044166");

    static constexpr Slot<3, IWebDataSource*()> DataSource{};
};

// Not derived from IUnknown here, so this type offers no way to keep the theme alive: use it while
// its document lives.
struct IDrawingTheme : Interface<IDrawingTheme> {
    // Returned by value although the type is only declared above; code that calls this entry needs
    // the full definition.
    static constexpr Slot<5, drawing::SchemeColorInterpreter()> Interpreter{};
};

struct IWebExtensionDocument : Interface<IWebExtensionDocument> {
    static constexpr Slot<61, IDrawingTheme*()> Theme{};
};

// The page side of a web shape.
struct IWebExtension : Interface<IWebExtension, IUnknown> {
    static constexpr Slot<5, int32_t()> HandlesInput{};
    static constexpr Slot<7, int32_t()> Type{};
    static constexpr Slot<24, int32_t()> IsVisible{};
    static constexpr Slot<26, const char16_t*()> Key{};
    static constexpr Slot<27, void(BSTR key)> SetKey{};
    // Gives a BSTR that the caller frees, unlike Key and Version, whose text is borrowed.
    static constexpr Slot<28, HRESULT(BSTR* url)> GetUrl{};
    static constexpr Slot<32, int64_t()> Id{};
    static constexpr Slot<34, const char16_t*()> Version{};
    // Plain text, and so borrowed even though it comes through an out pointer: it must not go to
    // SysFreeString.
    static constexpr Slot<35, void(BSTR name, const char16_t** value)> GetProperty{};
    static constexpr Slot<36, void(BSTR name, BSTR value)> SetProperty{};
    static constexpr Slot<37, void(BSTR name)> DeleteProperty{};
    // The enumerator comes with a reference that the caller releases after the walk.
    static constexpr Slot<38, HRESULT(IWebPropertyEnumerator** properties)> EnumerateProperties{};
    static constexpr Slot<54, QImage()> Image{};
    static constexpr Slot<57, IWebExtensionDocument*()> Document{};
    static constexpr Slot<63, void(const QImage& image)> SetSnapshot{};
    static constexpr Slot<68, void()> OnSelected{};
    static constexpr Slot<86, void()> StartDrag{};
    static constexpr Slot<89, HRESULT()> EnableDrag{};
    static constexpr Slot<91, void(bool)> EnableEdit{};
    static constexpr Slot<93, void(bool)> EnableWheel{};
    // Takes several properties in one call and reports a status, which SetProperty does not.
    static constexpr Slot<96, HRESULT(SAFEARRAY* properties, BSTR transaction)> SetPropertiesWithTrans{};
    static constexpr Slot<97, void()> NotifyPropertyChange{};
    // Page and script readiness are two separate flags, each with its own setter and getter.
    static constexpr Slot<98, void(bool)> SetPageReady{};
    static constexpr Slot<99, bool()> IsPageReady{};
    static constexpr Slot<100, void(bool)> SetScriptReady{};
    static constexpr Slot<101, bool()> IsScriptReady{};
    static constexpr Slot<102, void(bool)> EnableCopySnapshot{};
    static constexpr Slot<104, void(BSTR)> SetSwitchesOption{};
    static constexpr Slot<107, void(BSTR)> SetTextOption{};
    static constexpr Slot<113, void(bool)> EnableClearBrowser{};
    // The map crosses the boundary by value, so both sides must agree on the standard library's
    // layout of it, and the caller destroys it.
    static constexpr Slot<115, std::map<QString, int64_t>()> PerformanceTiming{};
};

struct IWebShape : Interface<IWebShape, IUnknown> {
    static constexpr IID kIid = Guid("000C031C-FFFF-0000-C000-000000000046");

    static constexpr Slot<24, void()> Delete{};
    static constexpr Slot<34, void(bool)> Select{};
    static constexpr Slot<37, void(bool)> PrepareDrag{};
    // Sizes are read through an out pointer but set by value; mixing up the two forms would pass a
    // number where an address is expected.
    static constexpr Slot<49, void(float* height)> GetHeight{};
    static constexpr Slot<50, void(float height)> SetHeight{};
    static constexpr Slot<72, void(int32_t* visible)> GetVisible{};
    static constexpr Slot<73, void(int32_t visible)> SetVisible{};
    static constexpr Slot<74, void(float* width)> GetWidth{};
    static constexpr Slot<75, void(float width)> SetWidth{};
};

// What a web shape, and the core of every shape, answers.
struct INCoreShape : Interface<INCoreShape, IUnknown> {
    static constexpr IID kIid = Guid("2C7D0A41-8E36-4F1B-9A55-3D61B0E8C274");

    // The web shape is borrowed.
    static constexpr Slot<108, HRESULT(IWebShape** shape)> GetWebShape{};
    static constexpr Slot<155, HRESULT()> Copy{};
    static constexpr Slot<169, HRESULT()> Cut{};
};

struct IWebExtensionService : Interface<IWebExtensionService> {
    // The way back from a shape to its number is IdOf. The shape is borrowed and must not be
    // released.
    static constexpr Slot<3, IWebShape*(int32_t id)> ShapeById{};
    // The shape may be null.
    static constexpr Slot<4, int32_t(IWebShape* shape)> IdOf{};
    static constexpr Slot<5, void(int32_t addInId, bool)> OnShapeRemoved{};
    static constexpr Slot<7, IWebExtension*(IWebShape* shape)> ExtensionOf{};
    static constexpr Slot<8, HRESULT(const QString& command)> RunCommand{};
    static constexpr Slot<9, HRESULT(IWebExtension* extension, int32_t)> EnableDrag{};
    static constexpr Slot<10, void(const QString& data, int32_t, int32_t, int32_t, int32_t, IWebShape* shape)>
        SetImageData{};
};
