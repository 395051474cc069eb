#include "core/printing/mediaunits.h"

namespace lf {

namespace {

const MediaUnitInfo unitTable[] = {
    {0, 8640, 25920, 1.0},
    {1, 3048, 9144, 2.834645669291339},
    {2, 120, 360, 72.0},
};

} // namespace

const MediaUnitInfo &mediaUnitInfo(int unit)
{
    if (unit < UnitPoints || unit > UnitInches)
        unit = UnitPoints;
    return unitTable[unit];
}

double pointsToUnit(int points, int unit)
{
    switch (unit) {
    case UnitMillimetres:
        return points / 72.0 * 25.4;
    case UnitInches:
        return points / 72.0;
    default:
        return points;
    }
}

int unitToPoints(double value, int unit)
{
    return int(value * mediaUnitInfo(unit).pointsPerUnit + 0.5);
}

} // namespace lf
