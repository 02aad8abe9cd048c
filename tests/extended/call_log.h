// Writes down the calls that fakes get, as in "34(1) 75(1.5)": each entry with its arguments.
#pragma once

#include <gmock/gmock.h>

#include <QString>
#include <sstream>

#include "tests/support/script_object.h"

class CallLog {
public:
    // Serves an entry that is noted, with its arguments, and gives the answer. The answer is read at each call.
    template <class Owner, size_t Entry, class Result, class... Parameters, class Answer = int>
    void Record(FakeObject& fake, InterfaceSlot<Owner, Entry, Result(Parameters...)> slot,
                const Answer& answer = kZero) {
        fake.Serve(slot, [this, &answer](Parameters... arguments) {
            Note(Entry, arguments...);
            return static_cast<Result>(answer);
        });
    }
    void Record(FakeObject& fake, auto slot, const auto&& answer) = delete;

    void RecordAll(FakeObject& fake, auto... slots) { (Record(fake, slots), ...); }

    // The calls since the last look.
    std::string Take() { return std::exchange(calls_, {}); }

private:
    static constexpr int kZero = 0;

    static std::string Text(const auto& argument) { return (std::ostringstream() << argument).str(); }
    static std::string Text(const QString& text) { return text.toStdString(); }
    static std::string Text(const VARIANT& value) { return Show(value); }
    static std::string Text(VARIANT* value) { return Show(*value); }
    static std::string Text(BSTR text) { return text ? Narrow(BstrView(text)) : "null"; }
    static std::string Text(const int32_t* number) { return '&' + std::to_string(*number); }
    template <class T>
    static std::string Text(T* pointer) {
        return pointer ? "*" : "null";
    }

    void Note(size_t entry, const auto&... arguments) {
        std::string list;
        ((list += (list.empty() ? "" : ", ") + Text(arguments)), ...);
        calls_ += (calls_.empty() ? "" : " ") + std::to_string(entry) + '(' + list + ')';
    }

    std::string calls_;
};

// The result of a member that succeeded, or else its status.
inline std::string Shown(const Outcome& outcome) {
    if (outcome.status == S_OK) return Show(outcome.result);
    return (std::ostringstream() << "status " << std::hex << std::uppercase << outcome.status).str();
}

// The elements of a one-dimensional array, as in "1: text a, i4 2".
inline std::string ShowArray(const VARIANT& value) {
    const auto [count, lowerBound] = value.parray->rgsabound[0];
    VARTYPE kind = VT_EMPTY;
    SafeArrayGetVartype(value.parray, &kind);
    std::string shown = std::to_string(lowerBound) + ':';
    for (uint32_t i = 0; i < count; ++i) {
        shown +=
            (i == 0 ? " " : ", ") + (kind == VT_BSTR ? Narrow(BstrView(static_cast<BSTR*>(value.parray->pvData)[i]))
                                                     : Show(static_cast<VARIANT*>(value.parray->pvData)[i]));
    }
    return shown;
}
