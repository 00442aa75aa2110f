#include "core/libDBQuery.h"

#include "core/libDB.h"
#include "core/libfiles.h"
#include "core/liblog.h"
#include "platform/data/SQLQuery.h"
#include "platform/data/firebird/FbRoot.h"
#include "platform/base/traced.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QUrl>
#include <cmath>
#include <limits>

namespace ordavo {

using platform::data::TDataSet;
using platform::data::TField;
using platform::data::TFieldStorage;
using platform::data::TSQLQuery;

namespace {

[[noreturn]] void NoManager()
{
    throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
}

// Runs the SELECT and hands its first value (when there is one and it is not NULL) to `read`.
template <class F> void FirstValue(TOvAbstractManager* manager, const QString& sql, F&& read)
{
    if (!manager) NoManager();
    std::unique_ptr<TSQLQuery> query = manager->CreateQuery(sql, false, true);
    if (!query) return;
    query->Open();
    if (query->FieldCount() > 0 && !query->IsEmpty() && !query->Fields()[0].IsNull()) read(query->Fields()[0]);
    query->Close();
}

// Every row's first value.
template <class F> void EachValue(TOvAbstractManager* manager, const QString& sql, F&& read)
{
    if (!manager) NoManager();
    std::unique_ptr<TSQLQuery> query = manager->CreateQuery(sql, false, true);
    if (!query) return;
    query->Open();
    if (query->FieldCount() > 0)
        for (query->First(); !query->Eof(); query->Next()) read(query->Fields()[0]);
    query->Close();
}

double NumberOf(const TField& field)
{
    if (field.Storage() == TFieldStorage::String) {
        bool ok = false;
        const QString text = field.AsString().trimmed();
        const double value = text.toDouble(&ok);
        if (!ok) throw platform::Exception(u'\'' + field.AsString() + QStringLiteral("' não é um número válido"));
        return value;
    }
    return field.AsFloat();
}

[[noreturn]] void NotAnInteger(const TField& field)
{
    throw platform::Exception(u'\'' + field.AsString() + QStringLiteral("' não é um valor inteiro válido"));
}

// The value as a whole number of at most 64 bits; a text that is no integer or a number beyond
// that range is an error, never a wrapped value.
qint64 LargeIntOf(const TField& field)
{
    switch (field.Storage()) {
    case TFieldStorage::String: {
        bool ok = false;
        const qint64 value = field.AsString().trimmed().toLongLong(&ok);
        if (!ok) NotAnInteger(field);
        return value;
    }
    case TFieldStorage::Float: {
        const double value = std::nearbyint(field.AsFloat());
        // 2^63 is exactly representable; every double below it converts.
        if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0)) NotAnInteger(field);
        return qint64(value);
    }
    default: return field.AsLargeInt();
    }
}

QString CatalogueList(TOvAbstractManager* manager, const QString& sql)
{
    QStringList lines;
    EachValue(manager, sql, [&](const TField& f) { lines << f.AsString().trimmed(); });
    return lines.join(u'\n');
}

QString Fit(const QString& text, int width)
{
    return text.left(width).leftJustified(width, u' ');
}

// A text table: header, a line of "-", one line per row.
QString TextTable(const QStringList& headers, const QList<int>& widths, const QList<QStringList>& rows)
{
    QStringList lines;
    auto line = [&](const QStringList& cells) {
        QStringList parts;
        for (int i = 0; i < widths.size(); ++i) parts << Fit(i < cells.size() ? cells[i] : QString(), widths[i]);
        lines << parts.join(QStringLiteral(" | "));
    };
    line(headers);
    QStringList dashes;
    for (int w : widths) dashes << QString(w, u'-');
    line(dashes);
    for (const QStringList& row : rows) line(row);
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Writes the report into the temporary folder, opens it, tells the user and deletes it.
QString ShowReport(const QString& fileName, const QString& text)
{
    const QString path = FileDirTemp() + fileName;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw platform::Exception(QStringLiteral("Não foi possível gravar ") + path);
    file.write(text.toUtf8());
    file.close();
    if (DBScreens().OpenFile)
        DBScreens().OpenFile(path);
    else if (DBScreens().Information) // only with a screen: a run without one opens nothing
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (DBScreens().Information)
        DBScreens().Information(
            QStringLiteral("Gerado com sucesso, o arquivo txt foi aberto em sua tela e depois excluído!"));
    QFile::remove(path);
    return text;
}

// The rows of a SELECT as texts of the named columns.
QList<QStringList> Rows(TOvAbstractManager* manager, const QString& sql, const QStringList& columns,
                        const std::function<QString(const QString& column, const TField& field)>& format = {})
{
    if (!manager) NoManager();
    QList<QStringList> rows;
    std::unique_ptr<TSQLQuery> query = manager->CreateQuery(sql, false, true);
    if (!query) return rows;
    query->Open();
    for (query->First(); !query->Eof(); query->Next()) {
        QStringList row;
        for (const QString& c : columns) {
            const TField& f = query->FieldByName(c);
            row << (format ? format(c, f) : f.AsString().trimmed());
        }
        rows << row;
    }
    query->Close();
    return rows;
}

} // namespace

// ---------------------------------------------------------------- dataset SQL

QString DBGetSQLFromDataset(TDataSet* dataset)
{
    return platform::traced(QString(), [&]() -> QString {
        auto* query = dynamic_cast<TSQLQuery*>(dataset);
        return query ? query->SQL() : QString();
    });
}

void DBSetSQLToDataset(TDataSet* dataset, const QString& sql)
{
    platform::traced([&] {
        auto* query = dynamic_cast<TSQLQuery*>(dataset);
        if (!query) return;
        const bool wasOpen = query->Active();
        query->Close();
        query->SetSQL(sql);
        if (wasOpen) query->Open();
    });
}

void DBSetConnectionToDataset(TOvAbstractManager* manager, TDataSet* dataset)
{
    platform::traced([&] {
        auto* query = dynamic_cast<TSQLQuery*>(dataset);
        auto* zeos = dynamic_cast<TOvZeosManager*>(manager);
        if (query && zeos) query->SetConnection(zeos->Connection());
    });
}

void DBReopenDataset(TDataSet* dataset, const QString& condition)
{
    platform::traced([&] {
        if (!dataset) return;
        const platform::data::TBookmark bookmark = dataset->GetBookmark();
        const int recNo = dataset->RecNo();
        dataset->Close();
        if (!condition.trimmed().isEmpty() && !DBGetSQLFromDataset(dataset).contains(condition)) {
            std::unique_ptr<TOvSelectSQL> select = DBExtractSQL(DBGetSQLFromDataset(dataset));
            if (!select) throw platform::Exception(QStringLiteral("Não foi possível interpretar o SQL!"));
            const bool joined = condition.contains(QLatin1String("AND ")) || condition.contains(QLatin1String("OR "));
            if (!select->WhereClause.trimmed().isEmpty()) {
                select->WhereClause += (joined ? QStringLiteral(" ") : QStringLiteral(" AND ")) + condition;
            } else if (!joined) {
                select->WhereClause = QStringLiteral("WHERE ") + condition;
            } else {
                QString where = condition;
                qsizetype at = where.indexOf(QLatin1String("AND "), 0, Qt::CaseInsensitive);
                qsizetype len = 4;
                if (at < 0) {
                    at = where.indexOf(QLatin1String("OR "), 0, Qt::CaseInsensitive);
                    len = 3;
                }
                where.replace(at, len, QStringLiteral("WHERE "));
                select->WhereClause = where;
            }
            DBSetSQLToDataset(dataset, DBCombineSQL(*select));
        }
        dataset->Open();
        if (!bookmark.IsEmpty() && dataset->BookmarkValid(bookmark)) {
            dataset->GotoBookmark(bookmark);
        } else {
            dataset->First();
            if (recNo > 1) dataset->MoveBy(recNo - 1);
        }
    });
}

void DBRefreshRow(TDataSet* dataset)
{
    platform::traced([&] {
        auto* query = dynamic_cast<TSQLQuery*>(dataset);
        if (query && !query->ReadOnly && query->Active())
            query->Refresh();
        else
            DBReopenDataset(dataset, QString());
    });
}

int DBRecordCountFromDataset(TOvAbstractManager* manager, TDataSet* dataset, const QString& countField)
{
    return platform::traced(0, [&] {
        if (!dataset || !dataset->Active() || dataset->IsEmpty()) return 0;
        std::unique_ptr<TOvSelectSQL> select = DBExtractSQL(DBGetSQLFromDataset(dataset));
        if (!select) return 0;
        if (!select->GroupClause.trimmed().isEmpty()) {
            const platform::data::TBookmark bookmark = dataset->GetBookmark();
            dataset->Last();
            dataset->GotoBookmark(bookmark);
            return dataset->RecordCount();
        }
        select->SelectClause = countField.trimmed().isEmpty()
                                   ? QStringLiteral("SELECT COUNT(*) AS TOTAL ")
                                   : QStringLiteral("SELECT COUNT(") + countField + QStringLiteral(") AS TOTAL ");
        select->OrderClause.clear();
        return DBGetValueInteger(manager, DBCombineSQL(*select));
    });
}

// ---------------------------------------------------------------- single values

int DBGetValueInteger(TOvAbstractManager* manager, const QString& sql)
{
    return platform::traced(0, [&] {
        int result = 0;
        FirstValue(manager, sql, [&](const TField& f) {
            const qint64 value = LargeIntOf(f);
            // Beyond 32 bits the value would wrap: reported as no valid integer instead.
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) NotAnInteger(f);
            result = int(value);
        });
        return result;
    });
}

double DBGetValueNumber(TOvAbstractManager* manager, const QString& sql)
{
    return platform::traced(0.0, [&] {
        double result = 0;
        FirstValue(manager, sql, [&](const TField& f) { result = NumberOf(f); });
        return result;
    });
}

QString DBGetValueString(TOvAbstractManager* manager, const QString& sql)
{
    return platform::traced(QString(), [&]() -> QString {
        QString result;
        FirstValue(manager, sql, [&](const TField& f) { result = f.AsString(); });
        return result;
    });
}

QDateTime DBGetValueDatetime(TOvAbstractManager* manager, const QString& sql)
{
    return platform::traced(QDateTime(), [&] {
        QDateTime result;
        FirstValue(manager, sql, [&](const TField& f) {
            if (f.Storage() == TFieldStorage::Time)
                result = QDateTime(QDate(1899, 12, 30), f.AsTime()); // a time alone: day zero
            else
                result = f.AsDateTime();
        });
        return result;
    });
}

QDateTime DBGetValueDate(TOvAbstractManager* manager, const QString& sql) { return DBGetValueDatetime(manager, sql); }
QDateTime DBGetValueTime(TOvAbstractManager* manager, const QString& sql) { return DBGetValueDatetime(manager, sql); }

int DBRecordCount(TOvAbstractManager* manager, const QString& countField, const QString& tableText)
{
    return platform::traced(0, [&] {
        const QString count = countField.isEmpty() ? QStringLiteral("*") : countField;
        return DBGetValueInteger(manager, QStringLiteral("SELECT COUNT(") + count + QStringLiteral(") AS TOTAL FROM ") + tableText);
    });
}

QDateTime DBCurrentDate(TOvAbstractManager* manager)
{
    return DBGetValueDate(manager, QStringLiteral("SELECT CURRENT_DATE AS DATA FROM RDB$DATABASE"));
}

QDateTime DBCurrentTime(TOvAbstractManager* manager)
{
    return DBGetValueTime(manager, QStringLiteral("SELECT LOCALTIME AS HORA FROM RDB$DATABASE"));
}

qint64 DBAutoIncrementField(TOvAbstractManager* manager, const QString& field, const QString& table, int fieldSize)
{
    return platform::traced(qint64(0), [&] {
        // The largest code read whole (18 digits fit in 64 bits; a double would round them);
        // a failing query is reported and counts as no code, as for the single-value helpers.
        const qint64 max = platform::traced(qint64(0), [&] {
            qint64 value = 0;
            FirstValue(manager, DBAutoIncrementFieldSQL(field, table, fieldSize), [&](const TField& f) { value = LargeIntOf(f); });
            return value;
        });
        return max + 1;
    });
}

int DBIncGenerator(TOvAbstractManager* manager, const QString& generator, int step)
{
    return platform::traced(0, [&] {
        return DBGetValueInteger(manager, QStringLiteral("SELECT GEN_ID(") + generator + u',' + QString::number(step) +
                                              QStringLiteral(") AS TOTAL FROM RDB$DATABASE"));
    });
}

QString DBGetFieldListValues(TOvAbstractManager* manager, const QString& sql)
{
    return platform::traced(QString(), [&]() -> QString {
        QStringList lines;
        EachValue(manager, sql, [&](const TField& f) {
            if (!f.IsNull()) lines << f.AsString();
        });
        return lines.join(u'\n');
    });
}

QString DBUpdateOrInsert(TDataSet* dataset, const QStringList& skip)
{
    return platform::traced(QString(), [&]() -> QString {
        if (!dataset) return QString();
        std::unique_ptr<TOvSelectSQL> select = DBExtractSQL(DBGetSQLFromDataset(dataset));
        QString from = select ? select->FromClause.toUpper().trimmed() : QString();
        from.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        from.remove(0, from.startsWith(QLatin1String("FROM ")) ? 5 : 0);
        from = from.trimmed();
        const QString table = from.section(u' ', 0, 0);
        QStringList fields, values;
        for (const auto& field : dataset->Fields()) {
            if (skip.contains(field->FieldName(), Qt::CaseInsensitive)) continue;
            if (DBFieldAsType(field.get()) == DBKindBlob) continue;
            fields << field->FieldName();
            values << DBFieldToSql(field.get());
        }
        return QStringLiteral("UPDATE OR INSERT INTO ") + table + QStringLiteral(" ( ") + fields.join(QStringLiteral(", ")) +
               QStringLiteral(" ) VALUES ( ") + values.join(QStringLiteral(", ")) + QStringLiteral(" ) ");
    });
}

// ---------------------------------------------------------------- catalogue

QString DBGetTableNames(TOvAbstractManager* manager)
{
    return platform::traced(QString(), [&]() -> QString {
        return CatalogueList(manager, QStringLiteral("SELECT RDB$RELATION_NAME TNAME FROM RDB$RELATIONS WHERE "
                                                     "COALESCE(RDB$RELATION_TYPE, 0) = 0 AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    });
}

QString DBGetViewNames(TOvAbstractManager* manager)
{
    return platform::traced(QString(), [&]() -> QString {
        return CatalogueList(manager, QStringLiteral("SELECT RDB$RELATION_NAME VNAME FROM RDB$RELATIONS WHERE "
                                                     "RDB$FLAGS = 1 AND RDB$RELATION_TYPE = 1"));
    });
}

QString DBGetFieldNames(TOvAbstractManager* manager, const QString& table)
{
    return platform::traced(QString(), [&]() -> QString {
        return CatalogueList(manager, QStringLiteral("SELECT RDB$FIELD_NAME FNAME FROM RDB$RELATION_FIELDS WHERE "
                                                     "RDB$RELATION_NAME = ") + DBQuotedStr(table));
    });
}

QString DBGetKeyFieldNames(TOvAbstractManager* manager, const QString& table)
{
    return platform::traced(QString(), [&]() -> QString {
        return CatalogueList(
            manager,
            QStringLiteral("SELECT S.RDB$FIELD_NAME KNAME FROM RDB$INDEX_SEGMENTS S"
                           " JOIN RDB$INDICES I USING(RDB$INDEX_NAME)"
                           " JOIN RDB$RELATION_CONSTRAINTS C ON (S.RDB$INDEX_NAME = C.RDB$INDEX_NAME)"
                           " JOIN RDB$RELATIONS R ON (R.RDB$RELATION_NAME = I.RDB$RELATION_NAME AND "
                           "R.RDB$RELATION_TYPE = 0 AND R.RDB$SYSTEM_FLAG = 0)"
                           " WHERE R.RDB$RELATION_NAME = ") + DBQuotedStr(table));
    });
}

QString DBGetGeneratorNames(TOvAbstractManager* manager)
{
    return platform::traced(QString(), [&]() -> QString {
        return CatalogueList(manager, QStringLiteral("SELECT RDB$GENERATOR_NAME GNAME FROM RDB$GENERATORS WHERE RDB$SYSTEM_FLAG = 0"));
    });
}

QString DBGetTriggerNames(TOvAbstractManager* manager)
{
    return platform::traced(QString(), [&]() -> QString {
        return CatalogueList(manager, QStringLiteral("SELECT RDB$TRIGGER_NAME TNAME FROM RDB$TRIGGERS WHERE "
                                                     "RDB$TRIGGER_SOURCE IS NOT NULL"));
    });
}

QString DBGetProcedureNames(TOvAbstractManager* manager)
{
    return platform::traced(QString(), [&]() -> QString {
        return CatalogueList(manager, QStringLiteral("SELECT RDB$PROCEDURE_NAME PNAME FROM RDB$PROCEDURES"));
    });
}

QString DBGetIndexNames(TOvAbstractManager* manager)
{
    return platform::traced(QString(), [&]() -> QString {
        return CatalogueList(manager, QStringLiteral("SELECT RDB$INDEX_NAME INAME FROM RDB$INDICES"));
    });
}

bool DBTableExists(TOvAbstractManager* manager, const QString& table)
{
    return platform::traced(false, [&] {
        return !DBGetValueString(manager, QStringLiteral("SELECT RDB$RELATION_NAME TNAME FROM RDB$RELATIONS WHERE "
                                                         "RDB$RELATION_NAME = ") + DBQuotedStr(table) +
                                              QStringLiteral(" AND COALESCE(RDB$RELATION_TYPE, 0) = 0 AND "
                                                             "COALESCE(RDB$SYSTEM_FLAG, 0) = 0"))
                    .isEmpty();
    });
}

bool DBFieldExists(TOvAbstractManager* manager, const QString& field, const QString& table)
{
    return platform::traced(false, [&] {
        return !DBGetValueString(manager, QStringLiteral("SELECT RDB$FIELD_NAME FNAME FROM RDB$RELATION_FIELDS WHERE "
                                                         "RDB$RELATION_NAME = ") + DBQuotedStr(table) +
                                              QStringLiteral(" AND RDB$FIELD_NAME = ") + DBQuotedStr(field))
                    .isEmpty();
    });
}

bool DBTriggerExists(TOvAbstractManager* manager, const QString& trigger)
{
    return platform::traced(false, [&] {
        return !DBGetValueString(manager, QStringLiteral("SELECT RDB$TRIGGER_NAME TNAME FROM RDB$TRIGGERS WHERE "
                                                         "RDB$TRIGGER_NAME = ") + DBQuotedStr(trigger))
                    .isEmpty();
    });
}

// ---------------------------------------------------------------- server reports

QList<QPair<QString, QString>> DBFirebirdConfEntries(const QString& confText)
{
    QList<QPair<QString, QString>> out;
    static const QRegularExpression entry(QStringLiteral("^\\s*([A-Za-z][A-Za-z0-9_]*)\\s*=\\s*(.*?)\\s*$"));
    for (const QString& line : confText.split(u'\n')) {
        const QRegularExpressionMatch m = entry.match(line);
        if (m.hasMatch()) out << qMakePair(m.captured(1), m.captured(2));
    }
    return out;
}

QString DBExtractFirebirdConfigs(TOvAbstractManager* manager)
{
    return platform::traced(QString(), [&]() -> QString {
        (void)manager;
        auto read = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        // The packaged configuration shows each setting's default as a comment line; the root the
        // program runs on holds the values it sets.
        const QString packaged = read(platform::data::FirebirdEngineFolder() + QStringLiteral("/firebird.conf"));
        const QString root = qEnvironmentVariable("FIREBIRD");
        const QString current = root.isEmpty() ? packaged : read(root + QStringLiteral("/firebird.conf"));
        QString defaultsText = packaged;
        defaultsText.replace(QRegularExpression(QStringLiteral("(^|\\n)#")), QStringLiteral("\\1"));
        QMap<QString, QPair<QString, QString>> config; // name (upper case) -> current, default
        QMap<QString, QString> names;
        for (const auto& [name, value] : DBFirebirdConfEntries(defaultsText)) {
            names.insert(name.toUpper(), name);
            config[name.toUpper()] = qMakePair(value, value);
        }
        for (const auto& [name, value] : DBFirebirdConfEntries(current)) {
            if (!names.contains(name.toUpper())) names.insert(name.toUpper(), name);
            config[name.toUpper()].first = value;
        }
        QList<QStringList> rows;
        for (auto it = config.cbegin(); it != config.cend(); ++it)
            rows << QStringList{names.value(it.key()), it.value().first, it.value().second};
        return ShowReport(QStringLiteral("firebirdconfs.txt"),
                          TextTable({QStringLiteral("CONFIGURAÇÃO"), QStringLiteral("VALOR ATUAL"), QStringLiteral("VALOR PADRÃO")},
                                    {40, 50, 50}, rows));
    });
}

QString DBExtractFirebirdConnectedUsers(TOvAbstractManager* manager)
{
    return platform::traced(QString(), [&]() -> QString {
        const QList<QStringList> rows =
            Rows(manager, QStringLiteral("SELECT * FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 ORDER BY 1"),
                 {QStringLiteral("MON$USER"), QStringLiteral("MON$REMOTE_ADDRESS"), QStringLiteral("MON$REMOTE_PROCESS"),
                  QStringLiteral("MON$TIMESTAMP"), QStringLiteral("MON$REMOTE_HOST"), QStringLiteral("MON$REMOTE_OS_USER")});
        return ShowReport(QStringLiteral("firebirdusers.txt"),
                          TextTable({QStringLiteral("USUÁRIO"), QStringLiteral("ENDEREÇO"), QStringLiteral("PROGRAMA"),
                                     QStringLiteral("DATA/HORA"), QStringLiteral("HOST"), QStringLiteral("USUÁRIO SO")},
                                    {30, 50, 150, 30, 50, 50}, rows));
    });
}

QString DBExtractFirebirdMemoryUsed(TOvAbstractManager* manager)
{
    return platform::traced(QString(), [&]() -> QString {
        const QList<QStringList> rows = Rows(
            manager,
            QStringLiteral("SELECT SUM(MON$MEMORY_USED) AS USADO, SUM(MON$MEMORY_ALLOCATED) AS ALOCADO, "
                           "SUM(MON$MAX_MEMORY_USED) AS MAXUSADO, SUM(MON$MAX_MEMORY_ALLOCATED) AS MAXALOCADO FROM "
                           "MON$MEMORY_USAGE"),
            {QStringLiteral("USADO"), QStringLiteral("ALOCADO"), QStringLiteral("MAXUSADO"), QStringLiteral("MAXALOCADO")},
            [](const QString&, const TField& f) { return FileSizeText(f.AsFloat()); });
        return ShowReport(QStringLiteral("firebirdmem.txt"),
                          TextTable({QStringLiteral("USADO"), QStringLiteral("ALOCADO"), QStringLiteral("MÁX. USADO"),
                                     QStringLiteral("MÁX. ALOCADO")},
                                    {20, 20, 20, 20}, rows));
    });
}

QString DBExtractFirebirdMemoryUsedSql(TOvAbstractManager* manager)
{
    return platform::traced(QString(), [&]() -> QString {
        const QList<QStringList> rows = Rows(
            manager,
            QStringLiteral("SELECT STMT.MON$SQL_TEXT as CMD, MEM.MON$MEMORY_USED AS MEM, STMT.MON$EXPLAINED_PLAN AS PLA "
                           "FROM MON$MEMORY_USAGE MEM NATURAL JOIN MON$STATEMENTS STMT ORDER BY MEM.MON$MEMORY_USED DESC"),
            {QStringLiteral("MEM"), QStringLiteral("CMD"), QStringLiteral("PLA")},
            [](const QString& column, const TField& f) {
                return column == QLatin1String("MEM") ? FileSizeText(f.AsFloat()) : f.AsString();
            });
        QStringList lines;
        for (const QStringList& row : rows)
            lines << QStringLiteral("MEMÓRIA USADA: ") + row[0] << QStringLiteral("COMANDO SQL: ") + row[1]
                  << QStringLiteral("PLANO EXPLICADO: ") + row[2] << QString(50, u'-');
        return ShowReport(QStringLiteral("firebirdmemsql.txt"), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    });
}

} // namespace ordavo
