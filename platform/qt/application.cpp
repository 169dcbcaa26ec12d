// Start-up: the application object, the embedded fonts, the look of the
// widgets and the message box that shows errors.
#include "platform/application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <iostream>

#include "platform/button_face.h"
#include "platform/controls.h"
#include "platform/design_font.h"
#include "platform/error.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/qt_bridge.h"

// Resources of a static library must be registered by hand; outside any
// namespace, as Q_INIT_RESOURCE requires.
static void RegisterFontResources() {
    Q_INIT_RESOURCE(fonts);
}

namespace plat {

namespace {

void LoadEmbeddedFonts() {
    RegisterFontResources();
    for (const EmbeddedFont& font : EmbeddedFonts) {
        const QString file = QStringLiteral(":/fonts/") + QString::fromLatin1(font.file);
        if (QFontDatabase::addApplicationFont(file) < 0) {
            std::cerr << "font " << font.file << " could not be registered\n";
        }
    }
    for (const char* family : {"MS Sans Serif", "Symbol", "Wingdings 2"}) {
        Font design;
        design.family = family;
        QFont::insertSubstitution(QString::fromLatin1(family), detail::ToQString(FaceOf(design)));
    }
}

// Qt's own texts (the edit boxes' context menu) in German, where Qt's
// translations are installed.
void LoadGermanQtTexts() {
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_de"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
}

// The same look on every desktop: Fusion with the classic button face.
void SetLook() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = QApplication::style()->standardPalette();
    const QColor face = detail::ToQColor(kButtonFace);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    QApplication::setPalette(palette);
    QApplication::setFont(detail::ToQFont(Font{}));
}

// Errors are shown in a modal box with an OK button, titled with the
// program's name. Without a screen (Qt's offscreen platform) nobody could
// close the box, so the text goes to the error output there.
void ShowErrorBox(const std::string& text) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::cerr << text << std::endl;
        return;
    }
    // Titled with the program's window caption, as the program's own box.
    QWidget* owner = QApplication::activeWindow();
    const QString title = owner ? owner->windowTitle() : QGuiApplication::applicationDisplayName();
    QMessageBox box(QMessageBox::Critical, title, detail::ToQString(text), QMessageBox::Ok, owner);
    box.exec();
}

}  // namespace

void InitApplication(int& argc, char** argv) {
    if (QApplication::instance()) return;
    new QApplication(argc, argv);  // lives as long as the process
    QApplication::setQuitOnLastWindowClosed(true);
    LoadEmbeddedFonts();
    SetLook();
    LoadGermanQtTexts();
    detail::InstallAccessibility();
    SetErrorSink(ShowErrorBox);
}

int RunMessageLoop() {
    return QApplication::exec();
}

}  // namespace plat
