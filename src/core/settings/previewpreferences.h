#pragma once

class QSettings;

// How the preview shows the crop frame, kept in group "preview" of the
// settings store beside (not in) the settings record, which the
// configuration export carries key for key.
struct PreviewPreferences
{
    bool landscape_frames = false; // a picture wider than tall starts with a 5:4 frame
    bool dim_outside = true;       // the picture outside the frame is dimmed
    bool show_trims = false;       // the 11x14 and 5x7 trims drawn whatever the counts
};

namespace lf {

PreviewPreferences readPreviewPreferences(QSettings &store);
void writePreviewPreferences(QSettings &store, const PreviewPreferences &preferences);

} // namespace lf
