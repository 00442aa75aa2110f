#include "business/entities/uniConfigRead.h"

namespace ordavo {

namespace {
TConfigReader& Reader()
{
    static TConfigReader reader;
    return reader;
}
} // namespace

void SetConfigReader(TConfigReader reader)
{
    Reader() = std::move(reader);
}

QString ConfigRead(const QString& key)
{
    const TConfigReader& reader = Reader();
    return reader ? reader(key) : QString();
}

int ConfigReadInt(const QString& key, int fallback)
{
    bool ok = false;
    const int value = ConfigRead(key).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

bool ConfigReadBool(const QString& key)
{
    return ConfigRead(key).trimmed() == QLatin1String("1");
}

} // namespace ordavo
