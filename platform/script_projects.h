// The application's script development environment: its projects, their components and the windows that show them.
//
// An object that an entry returns is borrowed, and so is plain wide text. Positions and lines count from 0.
#pragma once

#include <QString>
#include <list>

#include "platform/model_cores.h"

struct IJdeComponent;
struct IJdeProject;

struct IJdeObject : Interface<IJdeObject, IUnknown> {
    static constexpr Slot<5, INApplicationCore*()> Application{};
};

// The second interface of every window.
struct IJdeView : Interface<IJdeView> {
    static constexpr size_t kOffsetInWindow = 32;
    static IJdeView* Of(void* window) {
        return reinterpret_cast<IJdeView*>(static_cast<std::byte*>(window) + kOffsetInWindow);
    }

    static constexpr Slot<0, void(QString* caption)> GetCaption{};
    static constexpr Slot<2, void(int32_t*)> GetLeft{};
    static constexpr Slot<3, void(const int32_t*)> SetLeft{};
    static constexpr Slot<5, void(int32_t*)> GetTop{};
    static constexpr Slot<6, void(const int32_t*)> SetTop{};
    static constexpr Slot<8, void(int32_t*)> GetHeight{};
    static constexpr Slot<9, void(const int32_t*)> SetHeight{};
    static constexpr Slot<11, void(int32_t*)> GetWidth{};
    static constexpr Slot<12, void(const int32_t*)> SetWidth{};
    static constexpr Slot<14, int32_t()> IsVisible{};
    static constexpr Slot<15, void(int32_t isVisible)> SetVisible{};
};

struct IJdeViewWindow : Interface<IJdeViewWindow, IJdeObject> {
    static constexpr Slot<23, int32_t()> Type{};
};

struct IJdeViewWindows : Interface<IJdeViewWindows, IJdeObject> {
    static constexpr Slot<25, int32_t()> Count{};
    static constexpr Slot<26, IJdeViewWindow*(int32_t position)> At{};
};

struct IJdeModuleWindow : Interface<IJdeModuleWindow, IJdeObject> {
    static constexpr Slot<27, IJdeComponent*()> Component{};
    static constexpr Slot<36, int32_t()> VisibleLineCount{};
    static constexpr Slot<37, void(int32_t* line)> GetTopLine{};
    static constexpr Slot<38, void(const int32_t* line)> SetTopLine{};
    static constexpr Slot<40, int32_t()> State{};
    static constexpr Slot<41, void(const int32_t* state)> SetState{};
    static constexpr Slot<44, void(int32_t startLine, int32_t startOffset, int32_t endLine, int32_t endOffset)>
        SetSelection{};
    static constexpr Slot<45, HRESULT()> SetFocus{};
    static constexpr Slot<46, HRESULT()> Close{};
};

struct IJdeModuleWindows : Interface<IJdeModuleWindows, IJdeObject> {
    static constexpr Slot<25, int32_t()> Count{};
    static constexpr Slot<27, IJdeModuleWindow*(int32_t position)> At{};
    static constexpr Slot<29, IJdeComponent*()> Component{};
};

// What came of reading a file. There are further values.
enum class JdeFileStatus : int32_t { Done = 0, NotFound = 2, NotUsable = 3 };

// A component and its code module are one object.
struct IJdeComponent : Interface<IJdeComponent, IJdeObject> {
    static constexpr IID kIid = Guid("5FE9436A-86FA-4809-9FCC-DE7944DFA654");
    static constexpr int32_t kCodeModuleKind = 1;
    static constexpr int32_t kFormKind = 2;
    static constexpr uint32_t kMatchCase = 1;
    static constexpr uint32_t kWholeWord = 2;
    static constexpr uint32_t kPatternSearch = 4;
    static constexpr int32_t kNoSuchFunction = -1;

    static constexpr Slot<24, const char16_t*()> Name{};
    static constexpr Slot<25, HRESULT(BSTR name)> SetName{};
    static constexpr Slot<27, int32_t()> Kind{};
    static constexpr Slot<28, IJdeProject*()> Project{};
    static constexpr Slot<29, HRESULT()> Activate{};
    // Non-zero when it has been removed.
    static constexpr Slot<30, int32_t()> Remove{};
    static constexpr Slot<35, IJdeModuleWindows*()> Windows{};
    static constexpr Slot<43, int32_t()> LineCount{};
    static constexpr Slot<49, JdeFileStatus(const QString& path)> AddFromFile{};
    // These three answer 0 on success.
    static constexpr Slot<50, int32_t(const QString& code)> AddFromString{};
    static constexpr Slot<51, int32_t(int32_t line, const QString& code)> InsertLines{};
    static constexpr Slot<52, int32_t(int32_t line, int32_t count)> DeleteLines{};
    static constexpr Slot<53, int32_t(int32_t startLine, int32_t endLine, int32_t startOffset, int32_t endOffset,
                                      const QString& target, uint32_t options)>
        Find{};
    static constexpr Slot<54, void(QString* code, int32_t line, int32_t count)> GetLines{};
    static constexpr Slot<55, int32_t(BSTR function)> FunctionLineCount{};
    static constexpr Slot<56, int32_t(BSTR function)> FunctionBodyLine{};
    static constexpr Slot<57, void(std::list<const char16_t*>* names, int32_t line)> GetFunctionsOfLine{};
    static constexpr Slot<58, int32_t(BSTR function)> FunctionStartLine{};
    static constexpr Slot<59, HRESULT(BSTR event, BSTR object)> CreateEventMacro{};
};

struct IJdeComponents : Interface<IJdeComponents, IJdeObject> {
    static constexpr Slot<6, IUnknown*()> Parent{};
    static constexpr Slot<25, int32_t()> Count{};
    static constexpr Slot<26, IJdeProject*()> Project{};
    static constexpr Slot<27, IJdeComponent*(int32_t position)> At{};
    static constexpr Slot<28, IJdeComponent*(const char16_t* name)> Named{};
    static constexpr Slot<30, IJdeComponent*(int32_t kind, int32_t)> Add{};
};

// Read and written in place. The application fixes this layout.
struct JdeProjectRecord {
    static constexpr int32_t kUnlocked = 2;

    void* reserved0 = nullptr;
    QString description;
    void* reserved16 = nullptr;
    QString lockText;
    int32_t lockState = 0;
    uint8_t isProtected = 0;
};
static_assert(offsetof(JdeProjectRecord, description) == 8 && offsetof(JdeProjectRecord, lockText) == 24 &&
              offsetof(JdeProjectRecord, lockState) == 32 && offsetof(JdeProjectRecord, isProtected) == 36);

struct IJdeProject : Interface<IJdeProject, IJdeObject> {
    static constexpr IID kIid = Guid("A1345987-E414-43FB-AFD5-F29CCE21F7B2");

    static constexpr Slot<23, const char16_t*()> Name{};
    static constexpr Slot<24, HRESULT(BSTR name)> SetName{};
    static constexpr Slot<26, IJdeComponents*()> Components{};
    static constexpr Slot<27, IJdeComponent*()> SelectedComponent{};
    static constexpr Slot<47, JdeProjectRecord*()> Record{};
    static constexpr Slot<53, JdeFileStatus(BSTR path, QString* componentName)> Import{};
    // Answers 0 on success.
    static constexpr Slot<54, int32_t(BSTR path, IJdeComponent* component)> Export{};
    static constexpr Slot<59, int32_t()> IsRunning{};
    static constexpr Slot<70, IJdeModuleWindow*()> ActiveModuleWindow{};
    static constexpr Slot<71, int32_t()> IsModified{};
};

struct IJdeProjects : Interface<IJdeProjects, IJdeObject> {
    static constexpr Slot<25, int32_t()> Count{};
    static constexpr Slot<26, IJdeProject*(int32_t position)> At{};
    static constexpr Slot<28, IJdeProject*(INWorkbookCore* workbook)> ProjectOf{};
};

struct IJdeService : Interface<IJdeService, IUnknown> {
    static constexpr Slot<25, void()> PrepareViews{};
    static constexpr Slot<28, IJdeProjects*()> Projects{};
    static constexpr Slot<29, IJdeProject*()> ActiveProject{};
    static constexpr Slot<33, const char16_t*()> Version{};
    static constexpr Slot<44, IJdeViewWindows*()> ViewWindows{};
    // Zero when scripts may not reach the environment.
    static constexpr Slot<46, int32_t()> IsOpenToScripts{};
};
