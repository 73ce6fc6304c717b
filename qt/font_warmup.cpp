/*
 * Runs FcInit on its own thread from construction until Join.
 */
#include "qt/font_warmup.h"

#include <fontconfig/fontconfig.h>

FontConfigWarmUp::FontConfigWarmUp() : thread_([] { FcInit(); }) {}
