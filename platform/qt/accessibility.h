#pragma once
// What a screen reader finds in the windows. Windowed controls speak through
// Qt's own accessibility; the labels a container paints on its surface are
// added as static text children of the container while they are visible.
// Not part of the programs' interface. (The labels' announcements are in
// platform/toolkit.h.)
#include "platform/controls.h"

class QAccessibleInterface;
class QObject;
class QString;

namespace plat::detail {

// Lets Qt describe containers with their painted labels, and spinners.
void InstallAccessibility();

// The description of an up-down spinner's widget (null for other objects).
QAccessibleInterface* DescribeUpDown(const QString& className, QObject* object);

}  // namespace plat::detail
