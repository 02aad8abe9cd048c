/*
 * Builds the fake application behind the Office object and turns the calls it gets into short
 * text. The served entries write down their arguments and then act just enough for the transfer
 * code to go on: opening reads the content it is given, and saving leaves a file or a memory
 * section to send. The notes pile up in one list until TakeCalls empties it, so a test sees the
 * calls in order. The flags saveStatus, opens and sectionName are read at the time of the call, so
 * a test can change them midway.
 */
#include "tests/transfer/office_fixture.h"

#include <QRegularExpression>

#include "extended/office/office.h"
#include "extended/office/office_context.h"
#include "platform/nrt.h"
#include "platform/workbooks.h"
#include "runtime/qt_text.h"

namespace {

// A missing VARIANT is "-" and an empty one "_".
QString Shown(const VARIANT& value) {
    // Texts are quoted so that an empty one shows as '' and differs from a missing or empty
    // argument. Numbers lose their type, so an i4 of 51 is just 51, while a boolean keeps its
    // "bool".
    if (value.vt == VT_BSTR) return u'\'' + ToQString(value.bstrVal) + u'\'';
    return QString::fromStdString(Show(value)).replace("missing", "-").replace("empty", "_").remove("i4 ");
}

// Plain integers, such as the locale and the export type, arrive here by conversion.
QString Shown(int64_t number) {
    return QString::number(number);
}

QString Call(const QString& name, const auto&... arguments) {
    return QStringList{name, Shown(arguments)...}.join(u' ');
}

// The last of an entry's arguments, which is its out pointer.
auto Last(auto... arguments) {
    return std::get<sizeof...(arguments) - 1>(std::tuple(arguments...));
}

// The lambda keeps a reference, so the object has to outlive the entry that is served with it. The
// objects passed here are members of the fixture.
template <class Interface>
auto HandingOut(FakeObject& object) {
    return [&object](Interface** out) {
        *out = object.HandOut<Interface>();
        return S_OK;
    };
}

}  // namespace

OfficeTest::OfficeTest() : office(&NJSShtOffice::GetProperties, nullptr) {
    fake.hostApp.Serve(IJSHostApp::AllowsRemoteMembers, [] { return true; });
    fake.application.Serve(IApplication::Workbooks, HandingOut<IWorkbooks>(workbooks))
        .Serve(IApplication::ActiveWorkbook, HandingOut<IWorkbook>(active));
    ServeOpening();
    ServeSaving();
    ServeProtection();
    fake.service->GetApiExMgr()->Initialize();
}

// The context outlives the test, so it must not keep pointers to this fixture's fakes. The command
// bars are released only if the context held them, and the feature switch goes back to off for the
// next test.
OfficeTest::~OfficeTest() {
    OfficeContext& context = GetOfficeContext();
    context.application = nullptr;
    if (std::exchange(context.commandBars, nullptr)) commandBars.As()->Release();
    nrt::ncmc::SetFeature("SupportUnsafeFunc", false);
}

void OfficeTest::ServeOpening() {
    // Both ways of opening end in the same fourteen variants, locale and out pointer, so they
    // share this and differ only in the text they note first.
    const auto open = [this](const QString& what, VARIANT a, VARIANT b, VARIANT c, VARIANT d, VARIANT e, VARIANT f,
                             VARIANT g, VARIANT h, VARIANT i, VARIANT j, VARIANT k, VARIANT l, VARIANT m, VARIANT n,
                             LCID locale, IWorkbook** workbook) {
        Note(Call(what, a, b, c, d, e, f, g, h, i, j, k, l, m, n, locale));
        // Without a workbook the status is still S_OK, so the caller has to look at the pointer to
        // notice the failure.
        if (opens) *workbook = opened.HandOut<IWorkbook>();
        return S_OK;
    };
    // The content is read during the call, because the temporary file may be gone once the member
    // returns. "Open @/a.csv=1" thus shows that the file was complete when it was opened.
    workbooks.Answers(IWorkbooksEx::kIid, workbooksEx).Serve(IWorkbooks::Open, [open](BSTR path, auto... rest) {
        return open("Open " + ToQString(path) + u'=' + ContentOf(ToQString(path)), rest...);
    });
    workbooksEx.Serve(IWorkbooksEx::OpenFromShm, [open](BSTR name, auto... rest) {
        QByteArray content;
        NShmBuffer().Read(ToQString(name).toInt(), content);
        return open("OpenFromShm " + content, rest...);
    });
}

void OfficeTest::ServeSaving() {
    active.Answers(IWorkbookEx::kIid, activeEx);
    // The call is noted before the status counts, so a failed save is seen too, but it writes no
    // file.
    active.Serve(IWorkbook::SaveAs, [this](VARIANT path, auto... rest) {
        Note(Call("SaveAs", path, rest...));
        if (saveStatus == S_OK) MakeFile(ToQString(path.bstrVal), "cells");
        return saveStatus;
    });
    // The content "pages" tells an export from a save, which writes "cells".
    active.Serve(IWorkbook::ExportAsFixedFormat, [this](int32_t type, VARIANT path, auto... rest) {
        Note(Call("Export", type, path, rest...));
        if (saveStatus == S_OK) MakeFile(ToQString(path.bstrVal), "pages");
        return saveStatus;
    });
    activeEx.Serve(IWorkbookEx::SaveAsShm, [this](const VARIANT& format, const VARIANT& password, auto... rest) {
        Note(Call("SaveAsShm", format, password));
        // The old section is let go before one with the same number is written. A sectionName that
        // is no number is written as section 0, but the caller still gets the unusable text as its
        // name.
        section_ = {};
        section_.Write(sectionName.toInt(), "cells");
        *Last(rest...) = Bstr(WideView(sectionName)).Detach();
        return S_OK;
    });
}

void OfficeTest::ServeProtection() {
    const auto noting = [this](const char* name) {
        return [this, name](auto... arguments) {
            Note(Call(name, arguments...));
            return S_OK;
        };
    };
    active.Serve(IWorkbook::PutSaved, noting("Saved"));
    opened.Serve(IWorkbook::PutSaved, noting("Saved"))
        .Serve(IWorkbook::Protect, noting("Protect"))
        .Serve(IWorkbook::Worksheets, HandingOut<ISheets>(sheets));
    sheet.Serve(IWorksheet::Protect, noting("ProtectSheet"));
    // Of three sheets, only the last can be had.
    sheets.Serve(ISheets::Count, [](int32_t* count) {
        *count = 3;
        return S_OK;
    });
    // The first two sheets fail, so a caller that gave up at the first error would never reach the
    // one that records its protection.
    sheets.Serve(ISheets::Item, [this](VARIANT index, IWorksheet** item) {
        return Show(index) == "i4 3" ? HandingOut<IWorksheet>(sheet)(item) : E_FAIL;
    });
}

NJSVariant OfficeTest::Text(const QString& text) {
    return String(WideView(text));
}

std::string OfficeTest::Answer(std::string_view member, std::vector<NJSVariant> arguments) {
    const Outcome outcome = office.Call(member, std::move(arguments));
    return std::to_string(outcome.status) + ' ' + Show(outcome.result);
}

QJsonObject OfficeTest::Result(std::string_view member, const QStringList& arguments) {
    std::vector<NJSVariant> values;
    for (const QString& argument : arguments) values.push_back(Text(argument));
    Outcome outcome = office.Call(member, std::move(values));
    EXPECT_EQ(outcome.status, S_OK);
    return Json(ToQString(outcome.result.AsString()));
}

// The scratch path is replaced first, since the next pattern starts at its "~". A file in a
// numbered transfer folder whose name is generated ends up as "@/#".
std::string OfficeTest::TakeCalls() {
    return std::exchange(calls_, {})
        .join("; ")
        .replace(scratch.path(), "~")
        .replace(QRegularExpression(R"(~/tmp/c2h0anM=/\d+)"), "@")
        .replace(QRegularExpression(R"(tmp_\{[-0-9a-f]{36}\})"), "#")
        .toStdString();
}
