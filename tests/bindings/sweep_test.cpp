// Calls every member of both object models through its statics: once succeeding, once failing after the output has
// been written, once with a null object. The sanitizers and the fakes' reference counts show that nothing leaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "extended/classes.h"
#include "runtime/engine/member.h"
#include "tests/support/script_object.h"

namespace {

using engine::Direction;
using engine::Member;
using engine::Parameter;

struct SweptClass {
    const char* name;
    JSApiRegistrar registrar;
    // The table of member rows, linked to its base's table. The sweep reads from it which entry to
    // serve and what to expect.
    const engine::Binding* binding;
    bool isHandWritten;  // it may call more than its rows lay out, so it is given only the null object
};

#define HAND_WRITTEN(Class) \
    { #Class, &Class::GetProperties, &binding_of::Class, true }

// The list file expands into one row per class through the three macros. Classes without slots
// join the hand-written ones, and enumerations expand to nothing, so they are not swept.
const SweptClass kClasses[] = {
    HAND_WRITTEN(NjShtCustomApplication),
    HAND_WRITTEN(NjShtCustomRange),
    HAND_WRITTEN(NjShtCustomShape),
    HAND_WRITTEN(NjShtCustomShapes),
    HAND_WRITTEN(NjShtCustomTextFrame2),
    HAND_WRITTEN(NjShtCustomWindow),
    HAND_WRITTEN(NjShtCustomWorkbook),
    HAND_WRITTEN(NjShtCustomWorkbooks),
    HAND_WRITTEN(NjShtCustomWorksheet),
    HAND_WRITTEN(NjShtCustomWorksheetEx),
    HAND_WRITTEN(NjShtLinkedDataTypeEntitysEx),
    HAND_WRITTEN(NjShtPrintoutPageEx),
#define MODEL_CLASS(id, Class, code) {#Class, &Class::GetProperties, &binding_of::Class, false},
#define SLOTLESS_CLASS(id, Class) HAND_WRITTEN(Class),
#define ENUMERATION(id, Class)
#include "runtime/class_list.def"
};

// The class of a chain that has the index, and its member.
std::pair<const engine::Binding*, const Member*> Find(const engine::Binding* binding, int index) {
    // An index below the first one wraps round to a huge unsigned position: with a first index of
    // 10, index 4 gives 4 - 10, far past the members. One comparison thus covers both ends, and
    // the search goes on in the base.
    const size_t position = static_cast<uint32_t>(index) - binding->firstIndex;
    if (position < binding->members.size()) return {binding, &binding->members[position]};
    // The index must belong to some class of the chain, because the walk has no other end.
    return Find(binding->base, index);
}

bool HasValue(const Member& member) {
    // Such a member counts its value among its inputs, as the last one, so a read has one argument
    // fewer than a write.
    return member.kind == MemberKind::ReadWrite || member.Serves(engine::kWrite);
}

// Serves the one entry under test, whatever its signature: it reads the parameters as the member's row lays them out,
// which the calling convention allows a variadic function to do.
class Recorder {
public:
    Recorder(const engine::Binding& owner, const Member& member, Direction direction, HRESULT answer)
        : owner_(owner), member_(member), direction_(direction), answer_(answer) {
        // Only the slot under test is filled. The others stay null, so a binding that picks a
        // different entry cannot go unnoticed.
        entries_.at(member.entries[direction]) = &Serve;
        model_.Answers(IDispatch::kIid);
        // A property with one input, its value, gets no argument on a read and one on a write.
        const size_t count = member.inputCount - (direction == engine::kRead && HasValue(member) ? 1 : 0);
        for (size_t i = 0; i < count; ++i)
            arguments_.push_back(ArgumentFor(owner.ParametersOf(member)[i], static_cast<int>(i)));
    }

    const std::vector<NJSVariant>& Arguments() const { return arguments_; }
    int Calls() const { return calls_; }

private:
    NJSVariant ArgumentFor(const Parameter& parameter, int position) {
        // The binding will query this argument for another interface, so the model has to answer
        // it before the call is made.
        if (parameter.queriedFor != engine::kNoLink)
            model_.Answers(*owner_.LinkOf(member_, parameter.queriedFor).interfaceId);
        if (kObjectKinds.Contains(parameter.kind)) return Dispatch(model_);
        // Variants alternate between object and text by position, so both kinds of owned payload
        // pass through.
        if (parameter.kind == VT_VARIANT && position % 2 == 0) return Dispatch(model_);
        if (parameter.kind == VT_VARIANT || parameter.kind == VT_BSTR)
            return String(std::u16string(position + 1, u'x'));
        return Tagged(parameter.kind, position + 1);
    }

    // The object pointer that a caller passes first lands in self, and the remaining parameters
    // are picked up from the variable list.
    static HRESULT Serve(Recorder* self, ...) {
        va_list places;
        va_start(places, self);
        self->Record(places);
        va_end(places);
        return self->answer_;
    }

    void Record(va_list places) {
        ++calls_;
        // Counts the parameters in the call without the result pointer: supplied arguments,
        // outputs and, if there is one, the locale.
        const size_t count = arguments_.size() + member_.outCount + (member_.localePlace != engine::kNoPlace ? 1 : 0);
        const auto parameters = owner_.ParametersOf(member_);
        for (size_t place = 0; place < count; ++place) {
            // The row lists inputs before outputs, but the call may order them otherwise, so each
            // place is looked up. With one input and the locale at place 0, the count is 2: place
            // 0 reads the locale and place 1 finds the input. The locale has no row of its own, so
            // it is checked first.
            const auto position =
                static_cast<size_t>(std::ranges::find(parameters, place, &Parameter::place) - parameters.begin());
            if (place == member_.localePlace) {
                EXPECT_EQ(va_arg(places, LCID), 0U);
            } else if (position < member_.inputCount) {
                CheckInput(parameters[position].kind, arguments_.at(position), places);
            } else {
                WriteOutput(parameters[position].kind, va_arg(places, void*));
            }
        }
        // A read's own result follows all other parameters. It can be fetched only after them,
        // since the list is read strictly in order.
        if (direction_ == engine::kRead && member_.resultKind != VT_EMPTY) {
            WriteOutput(member_.resultKind, va_arg(places, void*));
        }
    }

    static void CheckInput(VARTYPE kind, const NJSVariant& given, va_list places) {
        if (kind == VT_VARIANT) {
            const VARIANT passed = va_arg(places, VARIANT);
            // Comparing type and payload shows that the entry got the same string or object that
            // was given.
            EXPECT_EQ(std::pair(passed.vt, passed.byref), std::pair(given.vt, given.byref));
        } else if (kind == VT_I4 || kind == VT_BOOL) {
            // A flag is only 16 bits wide, so the upper half of the int is not compared. The
            // integers made here are position + 1 and fit in the lower half.
            EXPECT_EQ(static_cast<int16_t>(va_arg(places, int)), given.iVal);
        } else if (kind == VT_BSTR || kObjectKinds.Contains(kind)) {
            EXPECT_EQ(va_arg(places, void*), given.byref);
        } else {
            va_arg(places, double);  // a caller that is not variadic does not announce its vector registers
        }
    }

    // Writes something owned wherever the kind allows it, a string or a counted reference, so that
    // a binding that forgets to free it after a failure shows up as a leak.
    void WriteOutput(VARTYPE kind, void* output) {
        if (kind == VT_VARIANT) {
            (member_.entries[direction_] % 2 == 0 ? String(u"out") : Dispatch(model_))
                .DetachToVariant(static_cast<VARIANT*>(output));
        } else if (kind == VT_BSTR) {
            *static_cast<BSTR*>(output) = SysAllocString(u"out");
        } else if (kObjectKinds.Contains(kind)) {
            *static_cast<IUnknown**>(output) = model_.HandOut();
        } else {
            // Fills exactly the width of the kind, 2, 4 or 8 bytes, with non-zero bytes; more
            // would overrun the caller's variable.
            std::memset(output, 1, kind == VT_BOOL ? 2 : kind == VT_I4 || kind == VT_R4 ? 4 : 8);
        }
    }

    // Must stay the first member. A caller takes the start of an object as the pointer to its
    // table of entries, and that is how the recorder passes for a native object.
    HRESULT (**virtualTable_)(Recorder*, ...) = &entries_[0];
    std::array<HRESULT (*)(Recorder*, ...), 1024> entries_{};
    const engine::Binding& owner_;
    const Member& member_;
    Direction direction_;
    HRESULT answer_;
    // One fake plays each object of a call, whether argument or output, so its reference count
    // covers them all.
    FakeObject model_;
    std::vector<NJSVariant> arguments_;
    int calls_ = 0;
};

Outcome Run(const ScriptObject& script, const RegisteredMember& member, Direction direction,
            const std::vector<NJSVariant>& arguments) {
    // A method has a single way in, so the direction shows only in the number of arguments. A
    // property chooses between get and set, and a set needs at least one argument.
    if (member.kind == MemberKind::Method) return script.Call(member.index, arguments);
    return direction == engine::kRead ? script.Get(member.index) : script.Set(member.index, arguments.at(0));
}

void ExpectDeclaredResult(const Member& member, const Outcome& outcome) {
    // Members with outputs answer one object that gathers them, whatever the kind of their own
    // result.
    if (member.outCount != 0) {
        EXPECT_EQ(outcome.result.vt, VT_UNKNOWN);
    } else if (member.resultKind != VT_VARIANT) {
        // A single-precision result reaches the script as a double, hence VT_R8 for VT_R4.
        EXPECT_EQ(outcome.result.vt, member.resultKind == VT_R4 ? VT_R8 : member.resultKind);
        // A type id other than -1 is expected exactly for the object kinds.
        EXPECT_EQ(outcome.type.typeId != -1, kObjectKinds.Contains(member.resultKind));
    }
}

void SweepEntry(ScriptObject& script, const RegisteredMember& registered, const engine::Binding& owner,
                const Member& member, Direction direction) {
    for (const HRESULT answer : {S_OK, E_UNEXPECTED}) {
        // A new recorder for each status starts the call count at zero. It lives for one pass
        // only, so the script has to be bound again before its next use.
        Recorder recorder(owner, member, direction, answer);
        script.Rebind(&recorder);
        const Outcome outcome = Run(script, registered, direction, recorder.Arguments());
        EXPECT_EQ(recorder.Calls(), 1);
        EXPECT_EQ(outcome.status, answer);
        if (Succeeded(answer) && direction == engine::kRead) {
            ExpectDeclaredResult(member, outcome);
        } else {
            // After a failure the output already written must not reach the script, and a write
            // has no result in either case.
            EXPECT_EQ(outcome.result.vt, VT_EMPTY);
        }
    }
}

void SweepWithoutObject(ScriptObject& script, const SweptClass& swept, const RegisteredMember& registered,
                        Direction direction) {
    const auto [owner, member] = Find(swept.binding, registered.index);
    script.Rebind(nullptr);
    // One argument more than the inputs keeps the list from being empty, which a set relies on
    // when it takes the first.
    const Outcome outcome = Run(script, registered, direction, std::vector<NJSVariant>(member->inputCount + 1U));
    // These classes decide for themselves what a null object means, so the run only has to return.
    if (owner->nullObject == engine::NullObject::LeaveToBodies) return;
    // The customised text frame fails every get, also of the plain class's members.
    const bool isTextFrameGet = swept.binding == &binding_of::NjShtCustomTextFrame2 &&
                                registered.kind != MemberKind::Method && direction == engine::kRead;
    EXPECT_EQ(outcome.status,
              owner->nullObject == engine::NullObject::Fail || isTextFrameGet ? E_FAIL : kObjectRequired);
}

TEST(Sweep, EveryMemberOfEveryClass) {
    for (const SweptClass& swept : kClasses) {
        // Registration needs no object, so the members can be listed before anything is bound.
        ScriptObject script(swept.registrar, nullptr);
        for (const RegisteredMember& registered : script.Members().members) {
            SCOPED_TRACE(std::string(swept.name) + '.' + registered.name);
            const auto [owner, member] = Find(swept.binding, registered.index);
            for (const Direction direction : {engine::kRead, engine::kWrite}) {
                // A direction without an entry of its own cannot be recorded, but the null object
                // is still tried below when the member serves it.
                if (!swept.isHandWritten && member->entries[direction] != engine::kNoEntry) {
                    SweepEntry(script, registered, *owner, *member, direction);
                }
                if (member->Serves(direction)) SweepWithoutObject(script, swept, registered, direction);
            }
        }
    }
}

// The compiler checks a table by itself, but cannot see its base's.
TEST(Sweep, ADerivedClassGoesOnWhereItsBaseEnds) {
    for (const SweptClass& swept : kClasses) {
        const engine::Binding* base = swept.binding->base;
        if (swept.isHandWritten || !base || swept.binding->members.empty()) continue;
        // A base that starts at 1 with 5 members must be followed by 6. Otherwise an index would
        // fall into a gap or belong to two classes, and the lookup along the chain would find the
        // wrong member or none.
        EXPECT_EQ(swept.binding->firstIndex, base->firstIndex + base->members.size()) << swept.name;
    }
}

}  // namespace
