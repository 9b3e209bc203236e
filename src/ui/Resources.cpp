// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitResources()
{
    Q_INIT_RESOURCE(provisio);
}

namespace provisio {

void EnsureProvisioResources()
{
    static const bool bDone = [] {
        InitResources();
        return true;
    }();
    (void)bDone;
}

}  // namespace provisio
