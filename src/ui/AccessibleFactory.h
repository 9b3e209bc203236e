// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Qt's own accessibility gets wrong for this program's controls, put right
// before any window opens: on Linux a choice box is announced by the entry it shows
// rather than by what it chooses, and the Progress chart and the detail form would
// be announced as bare panes.

namespace provisio {

// Installs the program's accessibility factory once; later calls do nothing.
void InstallAccessibleFactory();

}  // namespace provisio
