/*
 * Reads a resource's bytes from Qt's resource system under its upper-cased name; one that can't be
 * opened yields nullopt.
 */
#include "platform/qt/QtResources.h"

#include <QFile>

std::optional<std::vector<std::uint8_t>> QtResourceSource::Find(const std::string& name) const {
    QFile file(":/resources/" + QString::fromStdString(name).toUpper());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}
