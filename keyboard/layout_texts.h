#pragma once

#include <vector>

// The texts for the learner that the layout files in data/layouts/ hold (their titles, hints
// and causes), marked here so that lupdate takes them into the translations; they are looked
// up as Tr("Layouts", text). A test holds this list to the files.
const std::vector<const char*>& LayoutTexts();
