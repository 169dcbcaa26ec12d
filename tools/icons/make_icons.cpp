// Writes the icons of both programs into the folder given as the only
// argument: NAME-SIZE.png for each size of the icon theme and NAME.svg.
#include <QFile>
#include <stdexcept>

#include "tools/icons/icon_output.h"
#include "tools/picture_tools/picture_files.h"

namespace {

constexpr int Sizes[] = {16, 24, 32, 48, 64, 128, 256};

void Write(const icons::Icon& icon, const QString& dir) {
    for (int size : Sizes) {
        const QString path = dir + icon.name + "-" + QString::number(size) + ".png";
        if (!icons::Render(icon, size).save(path, "PNG"))
            throw std::runtime_error("cannot write " + path.toStdString());
    }
    QFile svg(dir + icon.name + ".svg");
    if (!svg.open(QIODevice::WriteOnly) || svg.write(icons::Svg(icon).toUtf8()) < 0)
        throw std::runtime_error("cannot write " + svg.fileName().toStdString());
}

}  // namespace

int main(int argc, char** argv) {
    return pictures::RunGenerator(argc, argv, [](const QString& dir) {
        Write(icons::TramontaIcon(), dir);
        Write(icons::RadediIcon(), dir);
    });
}
