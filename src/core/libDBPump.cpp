#include "core/libDBPump.h"

#include "core/libDB.h"
#include "core/libDBQuery.h"
#include "core/libfiles.h"
#include "core/liblog.h"
#include "platform/base/traced.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QSet>

namespace ordavo {

using platform::data::TField;
using platform::data::TSQLQuery;

namespace {

QStringList Lines(const QString& text)
{
    QStringList out;
    for (const QString& line : text.split(u'\n'))
        if (!line.trimmed().isEmpty()) out << line.trimmed();
    return out;
}

QSet<QString> UpperSet(const QStringList& names)
{
    QSet<QString> out;
    for (const QString& n : names) out.insert(n.trimmed().toUpper());
    return out;
}

const QHash<int, QString>& TriggerEvents()
{
    static const QHash<int, QString> events{
        {1, QStringLiteral("BEFORE INSERT")},
        {2, QStringLiteral("AFTER INSERT")},
        {3, QStringLiteral("BEFORE UPDATE")},
        {4, QStringLiteral("AFTER UPDATE")},
        {5, QStringLiteral("BEFORE DELETE")},
        {6, QStringLiteral("AFTER DELETE")},
        {17, QStringLiteral("BEFORE INSERT OR UPDATE")},
        {18, QStringLiteral("AFTER INSERT OR UPDATE")},
        {25, QStringLiteral("BEFORE INSERT OR DELETE")},
        {26, QStringLiteral("AFTER INSERT OR DELETE")},
        {27, QStringLiteral("BEFORE UPDATE OR DELETE")},
        {28, QStringLiteral("AFTER UPDATE OR DELETE")},
        {113, QStringLiteral("BEFORE INSERT OR UPDATE OR DELETE")},
        {114, QStringLiteral("AFTER INSERT OR UPDATE OR DELETE")},
    };
    return events;
}

// One entry of "datapump.txt".
void LogPumpError(const QString& log, const QString& table, int row, const QString& message)
{
    QStringList lines;
    {
        QFile in(log);
        if (in.open(QIODevice::ReadOnly)) {
            const QString text = QString::fromUtf8(in.readAll());
            lines = text.split(QStringLiteral("\r\n"));
            if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        }
    }
    lines << QStringLiteral("ERRO COPIANDO TABELA!")
          << QStringLiteral("DATA/HORA: ") + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy - HH:mm:ss"))
          << QStringLiteral("TABELA: ") + table << QStringLiteral("REGISTRO: ") + QString::number(row)
          << QStringLiteral("MENSAGEM: ") + message << QString(42, u'-');
    QFile out(log);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

struct Pump {
    TOvAbstractManager* source;
    TOvAbstractManager* destination;
    QString log;
    int total = 0;
    int copied = 0;

    void CopyTable(const QString& table)
    {
        int row = 0;
        try {
            std::unique_ptr<TSQLQuery> query = source->CreateQuery(QStringLiteral("SELECT * FROM ") + table, false, true);
            if (!query) throw platform::Exception(QStringLiteral("Não foi possível consultar a tabela ") + table);
            const QSet<QString> destFields = UpperSet(Lines(DBGetFieldNames(destination, table)));
            query->Open();
            for (query->First(); !query->Eof(); query->Next()) {
                ++row;
                ++copied;
                if (copied % 100 == 0 && DBScreens().ProgressStatus)
                    DBScreens().ProgressStatus(QStringLiteral("Copiando registro ") + QString::number(row) +
                                                   QStringLiteral(" da tabela ") + table + QStringLiteral(" (total: ") +
                                                   QString::number(copied) + QStringLiteral(" de ") +
                                                   QString::number(total) + u')',
                                               copied);
                try {
                    CopyRow(*query, table, destFields);
                } catch (const std::exception&) {
                    LogPumpError(log, table, row, platform::CurrentExceptionMessage());
                }
            }
            query->Close();
        } catch (const std::exception&) {
            LogPumpError(log, table, row, platform::CurrentExceptionMessage());
        }
    }

    void CopyRow(TSQLQuery& query, const QString& table, const QSet<QString>& destFields)
    {
        QStringList columns, values, names;
        QVariantList paramValues;
        TFieldTypeList types;
        for (int i = 0; i < query.FieldCount(); ++i) {
            const TField& field = query.Fields()[i];
            if (!destFields.contains(field.FieldName().toUpper())) continue;
            columns << field.FieldName();
            const int kind = DBFieldAsType(&field);
            if ((kind == DBKindMemo || kind == DBKindBlob) && !field.IsNull()) {
                const QString param = QStringLiteral(":PARAM_BLOB_FIELD") + QString::number(i);
                values << param;
                names << param;
                paramValues << field.AsVariant();
                types << field.DataType();
            } else {
                values << DBFieldToSql(&field);
            }
        }
        const QString sql = QStringLiteral("UPDATE OR INSERT INTO ") + table + u'(' + columns.join(QStringLiteral(", ")) +
                            QStringLiteral(") VALUES (") + values.join(QStringLiteral(", ")) + u')';
        const bool ok = names.isEmpty() ? destination->ExecuteSQL(sql)
                                        : destination->ExecuteSQLParams(sql, names, paramValues, types);
        if (!ok) throw platform::Exception(QStringLiteral("Falha ao gravar o registro"));
    }
};

} // namespace

void DBDataPump(TOvAbstractManager* source, TOvAbstractManager* destination, const QString& table)
{
    platform::traced([&] {
        if (!source || !destination)
            throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
        const bool oldSilent = TraceSilent();
        const bool oldRaise = TraceRaise();
        SetTraceSilent(true);
        SetTraceRaise(true);
        Pump pump{source, destination, FileDirLogs() + QStringLiteral("datapump.txt")};
        QFile::remove(pump.log);
        bool triggersOff = false;
        try {
            const QStringList wanted =
                table.trimmed().isEmpty() ? Lines(DBGetTableNames(source)) : QStringList{table.trimmed()};
            const QSet<QString> destTables = UpperSet(Lines(DBGetTableNames(destination)));
            QStringList tables;
            for (const QString& t : wanted)
                if (destTables.contains(t.toUpper())) tables << t;
            for (const QString& t : tables) pump.total += DBRecordCount(source, QString(), t);

            triggersOff = true;
            DBEnableTriggers(destination, false, QString());
            if (DBScreens().ProgressStart) DBScreens().ProgressStart(QStringLiteral("Copiando base de dados"), pump.total);
            for (const QString& t : tables) pump.CopyTable(t);
            if (DBScreens().ProgressFinish) DBScreens().ProgressFinish();

            if (table.trimmed().isEmpty()) {
                const QSet<QString> destGenerators = UpperSet(Lines(DBGetGeneratorNames(destination)));
                for (const QString& g : Lines(DBGetGeneratorNames(source))) {
                    if (!destGenerators.contains(g.toUpper())) continue;
                    const int sourceValue = DBIncGenerator(source, g, 0);
                    const int destValue = DBIncGenerator(destination, g, 0);
                    if (sourceValue > destValue) DBIncGenerator(destination, g, sourceValue - destValue);
                }
            }
        } catch (const std::exception&) {
            LogPumpError(pump.log, table, 0, platform::CurrentExceptionMessage());
        }
        try {
            if (triggersOff) DBEnableTriggers(destination, true, QString());
        } catch (const std::exception&) {
            LogPumpError(pump.log, table, 0, platform::CurrentExceptionMessage());
        }
        SetTraceRaise(oldRaise);
        SetTraceSilent(oldSilent);
        if (QFile::exists(pump.log)) {
            const QString message = QStringLiteral("Cópia de base de dados finalizada, porém com erros!\r\nConsulte o arquivo \"") +
                                    pump.log + QStringLiteral("\" para mais detalhes!");
            if (DBScreens().Warning) DBScreens().Warning(message);
        } else if (DBScreens().Information) {
            DBScreens().Information(QStringLiteral("Cópia de base de dados finalizada!"));
        }
    });
}

void DBEnableTriggers(TOvAbstractManager* manager, bool enable, const QString& table)
{
    platform::traced([&] {
        if (!manager) throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
        struct Trigger {
            QString name, relation, source;
            int type = 0, sequence = 0;
        };
        std::vector<Trigger> triggers;
        {
            std::unique_ptr<TSQLQuery> query = manager->CreateQuery(
                QStringLiteral("SELECT * FROM RDB$TRIGGERS WHERE RDB$TRIGGER_SOURCE IS NOT NULL"), false, true);
            if (!query) return;
            query->Open();
            for (query->First(); !query->Eof(); query->Next()) {
                // The engine's own triggers (CHECK constraints) are not re-created.
                if (query->FieldByName(QStringLiteral("RDB$SYSTEM_FLAG")).AsInteger() != 0) continue;
                triggers.push_back({query->FieldByName(QStringLiteral("RDB$TRIGGER_NAME")).AsString().trimmed(),
                                    query->FieldByName(QStringLiteral("RDB$RELATION_NAME")).AsString().trimmed(),
                                    query->FieldByName(QStringLiteral("RDB$TRIGGER_SOURCE")).AsString(),
                                    query->FieldByName(QStringLiteral("RDB$TRIGGER_TYPE")).AsInteger(),
                                    query->FieldByName(QStringLiteral("RDB$TRIGGER_SEQUENCE")).AsInteger()});
            }
            query->Close();
        }
        const QString wanted = table.trimmed().toUpper();
        for (const Trigger& t : triggers) {
            if (!wanted.isEmpty() && t.relation.toUpper() != wanted) continue;
            // Database and DDL triggers belong to no table: they are left as they are.
            const auto event = TriggerEvents().constFind(t.type);
            if (event == TriggerEvents().cend() || t.relation.isEmpty()) continue;
            manager->ExecuteSQL(QStringLiteral("CREATE OR ALTER TRIGGER ") + t.name + QStringLiteral(" FOR ") + t.relation +
                                u' ' + (enable ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE")) + u' ' + *event +
                                QStringLiteral(" POSITION ") + QString::number(t.sequence) + u' ' + t.source);
        }
    });
}

bool DBCheckAlterTable(TOvAbstractManager* manager, const QString& command)
{
    bool result = true;
    platform::traced([&] {
        QString work = command.trimmed().toUpper();
        work.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        work.replace(u'\n', u' ');
        work.replace(u'\r', u' ');
        while (work.contains(QLatin1String("  "))) work.replace(QStringLiteral("  "), QStringLiteral(" "));
        if (!work.startsWith(QLatin1String("ALTER TABLE"))) return;
        QString rest = work.mid(11).trimmed();
        const qsizetype blank = rest.indexOf(u' ');
        if (blank < 0) return;
        const QString name = rest.left(blank).trimmed();
        if (name.isEmpty()) return;
        if (!DBTableExists(manager, name)) {
            result = false;
            return;
        }
        rest.remove(rest.indexOf(name), name.size());
        rest = rest.trimmed() + u',';
        bool inside = false;
        for (QChar& c : rest) {
            if (c == u'(') inside = true;
            else if (c == u')') inside = false;
            else if (inside && c == u',') c = u';';
        }
        for (const QString& raw : rest.split(u',')) {
            const QString part = raw.toUpper().trimmed();
            if (part.startsWith(QLatin1String("ADD"))) {
                const QString column = part.mid(3).trimmed().section(u' ', 0, 0);
                if (column.isEmpty()) return;
                if (DBFieldExists(manager, column, name)) {
                    result = false;
                    return;
                }
                result = true;
            } else if (part.startsWith(QLatin1String("DROP"))) {
                const QString column = part.mid(4).trimmed().section(u' ', 0, 0);
                if (column.isEmpty()) return;
                if (!DBFieldExists(manager, column, name)) {
                    result = false;
                    return;
                }
                result = true;
            }
        }
    });
    return result;
}

} // namespace ordavo
