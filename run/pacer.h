#pragma once

// Milliseconds between two pacer steps for a target-speed scroll bar position: one character
// at position + 50 characters per minute.
int PacerInterval(int position);
