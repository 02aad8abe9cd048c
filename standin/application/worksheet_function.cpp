/*
 * Builds the object that serves Sum, Average and Max through a virtual table. A call brings a
 * fixed number of VARIANTs; Compute flattens them with Collect into one list of doubles and hands
 * that to the aggregate named in its template argument. What counts as a number is decided in
 * Collect alone, so the aggregates see plain doubles.
 */
#include "standin/application/worksheet_function.h"

#include <algorithm>
#include <numeric>

#include "standin/application/range.h"
#include "standin/application/value_grid.h"
#include "standin/array_elements.h"

namespace standin {
namespace {

using Numbers = std::vector<double>;

// Within a range or an array only numbers count; an argument of its own must convert to one.
void Collect(const VARIANT& argument, Numbers& numbers) {
    const auto add = [&](const VARIANT& value) { numbers.push_back(Converted(value, VT_R8).dblVal); };
    const auto addNumbersOf = [&](auto&& values) {
        for (const VARIANT& value : values) {
            // In a range holding 1, "2", True and an empty cell only the 1 is added, while "2" as
            // an argument of its own is converted.
            if (!KindSet{VT_EMPTY, VT_NULL, VT_BOOL, VT_BSTR}.Contains(value.vt)) add(value);
        }
    };
    if (const Range* range = ModelObjectIn<Range>(argument)) {
        addNumbersOf(CellsWithin(range->Sheet().Read(Layer::Value), range->Block()) | std::views::values);
    } else if (HoldsArray(argument)) {
        // The temporary grid lives until the end of this statement, so its values outlast the loop
        // that reads them.
        addNumbersOf(ValueGrid(argument).values);
    } else if (!IsMissing(argument) && argument.vt > VT_NULL) {
        // VT_EMPTY is 0 and VT_NULL is 1, so neither adds a zero that would lower an average.
        add(argument);
    }
}

double Sum(const Numbers& numbers) {
    return std::accumulate(numbers.begin(), numbers.end(), 0.0);
}

double Average(const Numbers& numbers) {
    // Without numbers there is nothing to divide by, so the call is refused, where Sum and Max
    // answer 0.
    Require(!numbers.empty());
    return Sum(numbers) / static_cast<double>(numbers.size());
}

double Max(const Numbers& numbers) {
    // `std::ranges::max` must not be given an empty range.
    return numbers.empty() ? 0 : std::ranges::max(numbers);
}

template <class Indexes>
class WorksheetFunction;

// There is one index for each VARIANT of an aggregate.
template <size_t... I>
class WorksheetFunction<std::index_sequence<I...>> final : public ModelObject {
public:
    WorksheetFunction() : ModelObject(WorksheetFunctionEntries::kClass, Table().FacetOf(this)) {}

private:
    static const VirtualTable<WorksheetFunction>& Table() {
        // Built on the first call and shared by the instances of this class.
        static const auto table =
            VirtualTable<WorksheetFunction>()
                .Counted()
                .template Serve<&WorksheetFunction::Compute<Sum>>(WorksheetFunctionEntries::Sum)
                .template Serve<&WorksheetFunction::Compute<Average>>(WorksheetFunctionEntries::Average)
                .template Serve<&WorksheetFunction::Compute<Max>>(WorksheetFunctionEntries::Max);
        return table;
    }

    template <double (*Function)(const Numbers&)>
    double Compute(const VariantAt<I>&... arguments) const {
        Numbers numbers;
        // The values of all arguments weigh the same: a range of 2 and 4 with a 9 averages 15 / 3
        // = 5, not the mean of 3 and 9.
        for (const VARIANT* argument : {&arguments...}) Collect(*argument, numbers);
        return Function(numbers);
    }
};

}  // namespace

// The length of the index sequence sets how many VARIANT parameters Compute has.
ComPtr<ModelObject> MakeWorksheetFunction() {
    return MakeCounted<WorksheetFunction<std::make_index_sequence<WorksheetFunctionEntries::kArguments>>>();
}

}  // namespace standin
