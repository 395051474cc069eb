#pragma once

// The units in which the Print Center shows the medium. The medium itself is
// always held in whole points (72 per inch); the fields only show it.
namespace lf {

enum MediaUnit { UnitPoints = 0, UnitMillimetres = 1, UnitInches = 2 };

struct MediaUnitInfo
{
    int decimals;
    double widthMaximum;  // 120 inches in this unit
    double heightMaximum; // 360 inches in this unit
    double pointsPerUnit;
};

// The table row of a unit; an index outside 0 to 2 is taken as points.
const MediaUnitInfo &mediaUnitInfo(int unit);

// A medium length in points as the fields show it in that unit.
double pointsToUnit(int points, int unit);

// A value typed in that unit, back in whole points (rounded half up).
int unitToPoints(double value, int unit);

} // namespace lf
