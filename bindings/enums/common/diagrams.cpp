// Enumerations of diagrams and SmartArt.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// Ties the names of Office's diagram and SmartArt constants to their numbers. Each table is
// passed, right after its definition, to DEFINE_ENUMERATION along with the NjCmn name it goes by.
// The tables don't depend on one another, and their numbers are Office's own, so they can't be
// renumbered freely.
constexpr Constant kMsoDiagramNodeType[] = {
    {u"msoDiagramNode", 1},
    {u"msoDiagramAssistant", 2},
};
DEFINE_ENUMERATION(NjCmnMsoDiagramNodeType, kMsoDiagramNodeType);

constexpr Constant kMsoDiagramType[] = {
    {u"msoDiagramMixed", -2},
    {u"msoDiagramOrgChart", 1},
    {u"msoDiagramCycle", 2},
    {u"msoDiagramRadial", 3},
    {u"msoDiagramPyramid", 4},
    {u"msoDiagramVenn", 5},
    {u"msoDiagramTarget", 6},
};
DEFINE_ENUMERATION(NjCmnMsoDiagramType, kMsoDiagramType);

// In Office, -2 reports that the selected items differ; it is a value to read back, not a layout
// to apply. Real layouts start at 1.
constexpr Constant kMsoOrgChartLayoutType[] = {
    {u"msoOrgChartLayoutMixed", -2},
    {u"msoOrgChartLayoutStandard", 1},
    {u"msoOrgChartLayoutBothHanging", 2},
    {u"msoOrgChartLayoutLeftHanging", 3},
    {u"msoOrgChartLayoutRightHanging", 4},
    {u"msoOrgChartLayoutDefault", 5},
};
DEFINE_ENUMERATION(NjCmnMsoOrgChartLayoutType, kMsoOrgChartLayoutType);

constexpr Constant kMsoOrgChartOrientation[] = {
    {u"msoOrgChartOrientationMixed", -2},
    {u"msoOrgChartOrientationVertical", 1},
};
DEFINE_ENUMERATION(NjCmnMsoOrgChartOrientation, kMsoOrgChartOrientation);

constexpr Constant kMsoRelativeNodePosition[] = {
    {u"msoBeforeNode", 1},
    {u"msoAfterNode", 2},
    {u"msoBeforeFirstSibling", 3},
    {u"msoAfterLastSibling", 4},
};
DEFINE_ENUMERATION(NjCmnMsoRelativeNodePosition, kMsoRelativeNodePosition);

// Not interchangeable with kMsoRelativeNodePosition: 3 is msoSmartArtNodeBefore here but
// msoBeforeFirstSibling there.
constexpr Constant kMsoSmartArtNodePosition[] = {
    {u"msoSmartArtNodeDefault", 1},
    {u"msoSmartArtNodeAfter", 2},
    {u"msoSmartArtNodeBefore", 3},
    {u"msoSmartArtNodeAbove", 4},
    {u"msoSmartArtNodeBelow", 5},
};
DEFINE_ENUMERATION(NjCmnMsoSmartArtNodePosition, kMsoSmartArtNodePosition);

constexpr Constant kMsoSmartArtNodeType[] = {
    {u"msoSmartArtNodeTypeDefault", 1},
    {u"msoSmartArtNodeTypeAssistant", 2},
};
DEFINE_ENUMERATION(NjCmnMsoSmartArtNodeType, kMsoSmartArtNodeType);
