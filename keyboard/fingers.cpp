/*
 * Assigns each key panel to a finger with one switch that holds no state. The groups follow the
 * slanting columns of the keyboard, and the little fingers also take the keys at the outer edges.
 */
#include "keyboard/fingers.h"

Finger FingerOf(KeyPanel key) {
    switch (key) {
        case KeyPanel::keyopostrof:
        case KeyPanel::key1:
        case KeyPanel::Panel15:  // Tab
        case KeyPanel::keyq:
        case KeyPanel::keycaps:
        case KeyPanel::keya:
        case KeyPanel::keylsh:
        case KeyPanel::keyz:
        case KeyPanel::keylcntrl:
            return Finger::kLeftLittle;
        case KeyPanel::key2:
        case KeyPanel::keyw:
        case KeyPanel::keys:
        case KeyPanel::keyx:
            return Finger::kLeftRing;
        case KeyPanel::key3:
        case KeyPanel::keye:
        case KeyPanel::keyd:
        case KeyPanel::keyc:
            return Finger::kLeftMiddle;
        case KeyPanel::key4:
        case KeyPanel::key5:
        case KeyPanel::keyr:
        case KeyPanel::keyt:
        case KeyPanel::keyf:
        case KeyPanel::keyg:
        case KeyPanel::keyv:
        // B belongs to the left index finger alone, although the character table gives it both
        // Shift keys.
        case KeyPanel::keyb:
            return Finger::kLeftIndex;
        case KeyPanel::keylalt:
        case KeyPanel::keyprb:
        case KeyPanel::keyralt:
            return Finger::kThumb;
        // 6 goes to the right index finger, so the split between the hands in the number row lies
        // between 5 and 6.
        case KeyPanel::key6:
        case KeyPanel::key7:
        case KeyPanel::keyy:
        case KeyPanel::keyu:
        case KeyPanel::keyh:
        case KeyPanel::keyj:
        case KeyPanel::keyn:
        case KeyPanel::keym:
            return Finger::kRightIndex;
        case KeyPanel::key8:
        case KeyPanel::keyi:
        case KeyPanel::keyk:
        case KeyPanel::keyzpt:  // comma
            return Finger::kRightMiddle;
        case KeyPanel::key9:
        case KeyPanel::keyo:
        case KeyPanel::keyl:
        case KeyPanel::keytchk:  // period
            return Finger::kRightRing;
        // The largest group: everything from 0, P, semicolon and slash out to the right edge,
        // Backspace, Enter, Shift and Ctrl included.
        case KeyPanel::key0:
        case KeyPanel::keymin:
        case KeyPanel::keyplus:
        case KeyPanel::keybackspase:
        case KeyPanel::keyp:
        case KeyPanel::keyls:
        case KeyPanel::keyrs:
        case KeyPanel::keyln:  // backslash
        case KeyPanel::keytz:  // semicolon
        case KeyPanel::keykv:  // apostrophe
        case KeyPanel::keyenter:
        case KeyPanel::keyrn:  // slash
        case KeyPanel::keyrsh:
        case KeyPanel::keyrcntrl:
            return Finger::kRightLittle;
    }
    // Every enumerator has a case above, so only a value outside the enumeration gets here. With
    // no default label, a compiler that checks switches over enums can point out a newly added
    // panel that lacks a finger.
    return Finger::kThumb;
}
