/*
 * Installs a Qt message handler that drops one Wayland text-input warning and hands every other
 * message to the handler it replaced.
 */
#include "app/text_input_leave_filter.h"

#include <QString>
#include <QtGlobal>
#include <cstring>

namespace kinlume {

namespace {

QtMessageHandler passOn = nullptr;

void DropLeaveOfGoneSurface(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A null category is ruled out before strcmp, and both category and text must match.
    if (type == QtWarningMsg && context.category && std::strcmp(context.category, "qt.qpa.wayland.textinput") == 0 &&
        message.contains(QLatin1String("Got leave event for surface 0x0")))
        return;
    passOn(type, context, message);
}

}  // namespace

void FilterTextInputLeaveWarnings() { passOn = qInstallMessageHandler(DropLeaveOfGoneSurface); }

}  // namespace kinlume
