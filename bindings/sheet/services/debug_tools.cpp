// The application's debugging services, and the solver that they hand out.
#include "runtime/table.h"

using namespace table;

// The debugging members and the solver are bound here as two tables, linked by the read-only
// Solver row, which returns the object that kSolver describes. RunCommand returns nothing, while
// GetResult also takes a cmdid and returns a Variant. UndoTransBegin and UndoTransEnd both take
// the workbook, and only the second takes the cancel flag and the description.
constexpr Row kDebugTools[] = {
    Method(0, u"Dump", Entry{7}, In(u"Path", Text)),
    Method(1, u"Do", Entry{8}),
    Method(2, u"Diagnose", Entry{9}),
    Method(3, u"Report", Entry{10}),
    Method(4, u"Profile", Entry{11}),
    Method(5, u"RunCommand", Entry{12}, In(u"cmdid", Int32), Optional(u"param1"), Optional(u"param2"),
           Optional(u"param3")),
    Method(6, u"GetResult", Entry{13}, In(u"cmdid", Int32), In(u"param"), Returns(Variant)),
    ReadOnly(7, u"Solver", Entry{14}, Object<NjShtSolver>),
    // Write-only, and its value is registered without a name.
    ReadWrite(8, u"DisableMsgBox", Entry{None, 15}, Value(nullptr, Bool)),
    Method(9, u"UndoTransBegin", Entry{16}, In(u"book", Object<NjShtWorkbook>)),
    Method(10, u"UndoTransEnd", Entry{17}, In(u"book", Object<NjShtWorkbook>), In(u"cancelTrans", Bool),
           In(u"desc", Text)),
};
// DisableMsgBox has None in place of a read entry and so uses up just one number. That keeps each
// entry here at its row number plus 7: row 8 writes at 15, and UndoTransBegin, row 9, is at 16.
DEFINE_BINDING(NjShtDebugTools, kDebugTools);

// Relation and the results are MachineInt, not the Int32 used for cmdid above, so the two must not
// be swapped. SolverReset alone returns nothing. The order of parameters is part of the interface:
// SolverOptions has 21 optional ones, and a caller that passes them by position would set the
// wrong option if two changed places.
constexpr Row kSolver[] = {
    Method(0, u"SolverAdd", Entry{7}, In(u"CellRef"), In(u"Relation", MachineInt), Optional(u"FormulaText"),
           Returns(MachineInt)),
    Method(1, u"SolverChange", Entry{8}, In(u"CellRef"), In(u"Relation", MachineInt), Optional(u"FormulaText"),
           Returns(MachineInt)),
    Method(2, u"SolverDelete", Entry{9}, In(u"CellRef"), In(u"Relation", MachineInt), Optional(u"FormulaText"),
           Returns(MachineInt)),
    // "ReportArry" is how the interface spells it.
    Method(3, u"SolverFinish", Entry{10}, Optional(u"KeepFinal"), Optional(u"ReportArry"), Optional(u"OutlineReports"),
           Returns(MachineInt)),
    Method(4, u"SolverOk", Entry{11}, Optional(u"SetCell"), Optional(u"MaxMinVal"), Optional(u"ValueOf"),
           Optional(u"ByChange"), Optional(u"Engine"), Optional(u"EngineDesc"), Returns(MachineInt)),
    Method(5, u"SolverOptions", Entry{12}, Optional(u"MaxTime"), Optional(u"Iterations"), Optional(u"Precision"),
           Optional(u"AssumeLinear"), Optional(u"StepThru"), Optional(u"Estimates"), Optional(u"Derivatives"),
           Optional(u"SearchOption"), Optional(u"IntTolerance"), Optional(u"Scaling"), Optional(u"Convergence"),
           Optional(u"AssumeNonNeg"), Optional(u"PopulationSize"), Optional(u"randomSeed"), Optional(u"MultiStart"),
           Optional(u"RequireBounds"), Optional(u"MutationRate"), Optional(u"MaxSubproblems"),
           Optional(u"MaxIntegerSols"), Optional(u"SolveWithout"), Optional(u"MaxTimeNoImp"), Returns(MachineInt)),
    Method(6, u"SolverReset", Entry{13}),
    Method(7, u"SolverSolve", Entry{14}, Optional(u"UserFinish"), Optional(u"ShowRef"), Returns(MachineInt)),
};
DEFINE_BINDING(NjShtSolver, kSolver);
