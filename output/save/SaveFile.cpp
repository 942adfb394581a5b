/*
 * Runs the caller's writer on a QSaveFile and turns any failed step into one FileError; the bytes
 * overload goes through the other.
 */
#include "save/SaveFile.h"

#include <QSaveFile>
#include <QString>

#include "base/FileError.h"

namespace tandem {

void SaveFile(const std::string& fileName, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(QString::fromStdString(fileName));
    // The order matters: a false `write` skips commit(), and a QSaveFile destroyed uncommitted
    // discards its temporary file.
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.commit())
        throw FileError("Cannot create file " + fileName);
}

void SaveFile(const std::string& fileName, std::string_view bytes) {
    SaveFile(fileName, [bytes](QIODevice& device) {
        return device.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
    });
}

}  // namespace tandem
