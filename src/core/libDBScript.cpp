#include "core/libDBScript.h"

#include "core/libApplication.h"
#include "core/libDB.h"
#include "core/libDBManager.h"
#include "core/libDBPump.h"
#include "core/libDBQuery.h"
#include "core/libfiles.h"
#include "core/libinifile.h"
#include "core/liblog.h"
#include "core/libtext.h"
#include "core/uniDataSistema.h"
#include "platform/base/Exceptions.h"
#include "platform/data/SQLConnection.h"
#include "platform/base/traced.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace ordavo {

namespace {

const QString kMarker = QStringLiteral("@@FIM_DE_COMANDO_SQL@@");
const QString kCRLF = QStringLiteral("\r\n");
// The longest name of a database object (Firebird 3).
constexpr qsizetype kMaxNameLength = 31;

std::function<QList<TDBDescription>()>& DescriptionsProvider()
{
    static std::function<QList<TDBDescription>()> provider;
    return provider;
}

const QSet<QString>& SystemTables()
{
    static const QSet<QString> names{
        QStringLiteral("SISTEMA"),     QStringLiteral("SISTEMACHANGE"), QStringLiteral("SISTEMACHECK"),
        QStringLiteral("SISTEMADELETE"), QStringLiteral("AJUSTE"),     QStringLiteral("SEMAFORO"),
        QStringLiteral("FISCALNUMERO"), QStringLiteral("IMPORTA"),     QStringLiteral("LOGDB"),
        QStringLiteral("LOGSIS"),      QStringLiteral("LOGSPEED"),     QStringLiteral("LOGDFE"),
        QStringLiteral("PDVLOG"),      QStringLiteral("USUARIOLOGADO")};
    return names;
}

// Tables that get no audit trigger (compared exactly).
const QSet<QString>& TablesWithoutLog()
{
    static const QSet<QString> names = [] {
        QSet<QString> s;
        for (const char* n :
             {"BAIRRO", "CAIXACATEGORIA", "CAIXACENTRO", "CAIXACONTA", "CAIXAFORMA", "CARGO", "CONTRATOCATEGORIA",
              "CONTRATOSTATUS", "ESCOLARIDADE", "ESTADO", "ESTADOCIVIL", "FESTACOR", "FESTAMIDIA", "FESTASTATUS",
              "FESTATEMA", "FESTATIPO", "FRETAMENTOCATEGORIA", "FROTACATEGORIA", "FROTACUSTOCATEGORIA",
              "FROTADESPESACATEGORIA", "FROTAMARCA", "FROTAMODELO", "FROTAPNEUBORRACHA", "FROTAPNEUCATEGORIA",
              "FROTAPNEUCONSTRUCAO", "FROTAPNEUDESENHO", "FROTAPNEUDIMENSAO", "FROTAPNEULONA", "FROTAPNEUMARCA",
              "FROTAPNEUMODELO", "FROTAPNEUPERIMETRO", "FROTAPNEUPOSICAO", "FROTASAIDACATEGORIA",
              "FROTASERVICOSTATUS", "FROTATIPOVEICULO", "IMOVELCARACTERISTICA", "IMOVELCATEGORIA", "IMOVELTIPO",
              "LIGACATEGORIA", "LINHACATEGORIA", "LINHAINSTITUICAO", "LINHAITINERARIO", "LINHALINHA", "MUNICIPIO",
              "ORDEMSERVICOSTATUSSTATUS", "PESSOACATEGORIA", "PESSOACLASSIFICA", "PESSOAMENSAGEMSTATUS",
              "PRODUTOCATEGORIA", "PRODUTOFABRICANTE", "PRODUTOSETOR", "PRODUTOTOQUECATEG", "PRODUTOUNIDADE",
              "DASHBOARD", "DOCEMITIDO", "FROTAKM", "IBPT", "IMPORTA", "LEMBRETE", "LOGDB", "LOGSIS", "LOGSPEED",
              "LOGDFE", "PDVLOG", "PRODUTOESTOQUE", "PRODUTOEMPRESA", "SEMAFORO", "SISTEMA", "SISTEMADELETE",
              "USUARIOLOGADO", "USUARIOACESSO"})
            s.insert(QString::fromLatin1(n));
        return s;
    }();
    return names;
}

// A catalogue list ("\n"-separated) as a set of upper-case names.
QSet<QString> NameSet(const QString& list)
{
    QSet<QString> names;
    for (const QString& n : list.split(u'\n', Qt::SkipEmptyParts))
        if (!n.trimmed().isEmpty()) names.insert(n.trimmed().toUpper());
    return names;
}

QStringList NameList(const QString& list)
{
    QStringList names;
    for (const QString& n : list.split(u'\n', Qt::SkipEmptyParts))
        if (!n.trimmed().isEmpty()) names << n.trimmed();
    return names;
}

// The primary-key columns of a table in key order (only the primary key: a table's unique and
// foreign-key constraints have index segments too).
QStringList PrimaryKey(TOvAbstractManager* manager, const QString& table)
{
    return NameList(DBGetFieldListValues(
        manager, QStringLiteral("SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS C"
                                " JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME"
                                " WHERE C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND C.RDB$RELATION_NAME = ") +
                     DBQuotedStr(table) + QStringLiteral(" ORDER BY S.RDB$FIELD_POSITION")));
}

QString Q(int n) { return QString(n, u'\''); }

// Lines 9 to 13 of the one-key form (session test and the database's key).
QStringList SessionLines()
{
    return {QStringLiteral("  SELECT FIRST 1 COALESCE(ULO_SINCRONIZANDO,0) FROM USUARIOLOGADO INTO :VULO_SINCRONIZANDO;"),
            QStringLiteral("  IF (VULO_SINCRONIZANDO = 1) THEN"), QStringLiteral("    EXIT;"),
            QStringLiteral("  SELECT FIRST 1 SIS_UUID FROM SISTEMA INTO :VSIS_UUID;")};
}

QStringList KeyCapture(const QString& variable, const QString& key)
{
    return {QStringLiteral("    /* captura valor da chave primária, removendo aspa simples, se houver */"),
            QStringLiteral("    ") + variable + QStringLiteral(" = REPLACE(OLD.") + key + QStringLiteral(", ASCII_CHAR(39), ") +
                Q(3) + QStringLiteral(" || ASCII_CHAR(39) || ") + Q(3) + QStringLiteral(");"),
            QStringLiteral("    /* a chave é textual, adiciona aspas */"),
            QStringLiteral("    ") + variable + QStringLiteral(" = ") + Q(4) + QStringLiteral(" || ") + variable +
                QStringLiteral(" || ") + Q(4) + u';'};
}

} // namespace

namespace {
QString SincroTrigger1(const QString& table, const QString& key);
QString SincroTrigger2(const QString& table, const QString& key1, const QString& key2);
} // namespace

void SetDBDescriptionsProvider(std::function<QList<TDBDescription>()> provider)
{
    DescriptionsProvider() = std::move(provider);
}

bool data_servidor()
{
    return platform::traced(false, [&] {
        return QFile::exists(FileDirConfigura() + QStringLiteral("servidor.ini")) ||
               QFile::exists(FileDirConfigura() + QStringLiteral("servidor.txt"));
    });
}

QString ScriptSincroTriggerName(const QString& table)
{
    return platform::traced(QString(), [&]() -> QString {
        const QString name = QStringLiteral("TR_") + table + QStringLiteral("_SINCRO");
        if (name.size() <= kMaxNameLength) return name;
        const QByteArray hash = QCryptographicHash::hash(table.trimmed().toUpper().toUtf8(), QCryptographicHash::Sha1);
        return QStringLiteral("TR_") + table.left(14) + u'_' + QString::fromLatin1(hash.left(3).toHex().toUpper()) +
               QStringLiteral("_SINCRO");
    });
}

bool ScriptSincroTableNameOk(const QString& table)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    return platform::traced(false, [&] { return table.size() <= kMaxNameLength && plain.match(table).hasMatch(); });
}

QString ScriptSincroTrigger(const QString& table, const QString& key)
{
    return platform::traced(QString(), [&] { return SincroTrigger1(table, key); });
}

QString ScriptSincroTrigger(const QString& table, const QString& key1, const QString& key2)
{
    return platform::traced(QString(), [&] { return SincroTrigger2(table, key1, key2); });
}

namespace {

QString SincroTrigger1(const QString& table, const QString& key)
{
    const QString t = table.toUpper();
    QStringList l;
    l << QStringLiteral("RECREATE TRIGGER ") + ScriptSincroTriggerName(table) + QStringLiteral(" FOR ") + table
      << QStringLiteral("ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 9998") << QStringLiteral("AS")
      << QStringLiteral("DECLARE VARIABLE VSID_SQL VARCHAR(300);")
      << QStringLiteral("DECLARE VARIABLE VSID_TABLE VARCHAR(100);")
      << QStringLiteral("DECLARE VARIABLE VSIS_UUID VARCHAR(36);")
      << QStringLiteral("DECLARE VARIABLE VULO_SINCRONIZANDO INTEGER;") << QStringLiteral("BEGIN")
      << QStringLiteral("  /* se estiver sincronizando interrompe */");
    l << SessionLines();
    l << QStringLiteral("  VSID_TABLE = ") + Q(1) + table + Q(1) + u';'
      << QStringLiteral("  /* se estiver inserindo ou atualizando, atualiza a data e hora do registro */");
    if (t == QLatin1String("PRODUTO")) {
        l << QStringLiteral("  /* no caso de produtos, considerar também se o estoque é mesmo, para evitar que a cada "
                            "mudança dispare a atualização */")
          << QStringLiteral("  IF ((INSERTING) OR ((UPDATING) AND (COALESCE(OLD.PRO_EST_ATUAL,0) = "
                            "COALESCE(NEW.PRO_EST_ATUAL,0)))) THEN");
    } else if (t == QLatin1String("PESSOA")) {
        l << QStringLiteral("  /* no caso de clientes, considerar também se o saldo fiado e de pontos é mesmo, para "
                            "evitar que a cada mudança dispare a atualização */")
          << QStringLiteral("  IF ((INSERTING) OR ((UPDATING) AND ((COALESCE(OLD.PES_SALDO,0) = COALESCE(NEW.PES_SALDO,0)) "
                            "AND (COALESCE(OLD.PES_PONTOS,0) = COALESCE(NEW.PES_PONTOS,0))))) THEN");
    } else {
        l << QStringLiteral("  IF ((INSERTING) OR (UPDATING)) THEN");
    }
    l << QStringLiteral("  BEGIN") << QStringLiteral("    NEW.SINCRO_DATAHORA = CURRENT_TIMESTAMP;")
      << QStringLiteral("  END") << QStringLiteral("  /* se estiver removendo, insere na tabema SISTEMADELETE */")
      << QStringLiteral("  IF (DELETING) THEN") << QStringLiteral("  BEGIN");
    l << KeyCapture(QStringLiteral("VSID_SQL"), key);
    l << QStringLiteral("    /* monta o sql completo */")
      << QStringLiteral("    VSID_SQL = ") + Q(1) + QStringLiteral("WHERE ") + key + QStringLiteral(" = ") + Q(1) +
             QStringLiteral(" || VSID_SQL;")
      << QStringLiteral("    UPDATE OR INSERT INTO SISTEMADELETE (SID_TABLE, SID_SQL, SIS_UUID) VALUES (:VSID_TABLE, "
                        ":VSID_SQL, :VSIS_UUID);")
      << QStringLiteral("  END") << QStringLiteral("END");
    return l.join(kCRLF);
}

QString SincroTrigger2(const QString& table, const QString& key1, const QString& key2)
{
    QStringList l;
    l << QStringLiteral("RECREATE TRIGGER ") + ScriptSincroTriggerName(table) + QStringLiteral(" FOR ") + table
      << QStringLiteral("ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 9998") << QStringLiteral("AS")
      << QStringLiteral("DECLARE VARIABLE VSID_SQL VARCHAR(300);")
      << QStringLiteral("DECLARE VARIABLE VSID_TABLE VARCHAR(100);")
      // 300 like the whole condition: a key whose apostrophes are spelled out no longer fits 50
      // characters, and the truncation error would refuse the row's deletion.
      << QStringLiteral("DECLARE VARIABLE VFIELD1 VARCHAR(300);") << QStringLiteral("DECLARE VARIABLE VFIELD2 VARCHAR(300);")
      << QStringLiteral("DECLARE VARIABLE VSIS_UUID VARCHAR(36);")
      << QStringLiteral("DECLARE VARIABLE VULO_SINCRONIZANDO INTEGER;") << QStringLiteral("BEGIN");
    l << SessionLines();
    l << QStringLiteral("  VSID_TABLE = ") + Q(1) + table + Q(1) + u';' << QStringLiteral("  VSID_SQL = ") + Q(2) + u';'
      << QStringLiteral("  /* se estiver inserindo ou atualizando, atualiza a data e hora do registro */");
    if (table.toUpper() == QLatin1String("PRODUTOEMPRESA")) {
        l << QStringLiteral("  /* no caso do estoque de produto por empresa, considerar também se o estoque é mesmo, "
                            "para evitar que a cada mudança dispare a atualização */")
          << QStringLiteral("  IF ((INSERTING) OR ((UPDATING) AND (COALESCE(OLD.PRE_ESTOQUE,0) = "
                            "COALESCE(NEW.PRE_ESTOQUE,0)))) THEN");
    } else {
        l << QStringLiteral("  IF ((INSERTING) OR (UPDATING)) THEN");
    }
    l << QStringLiteral("  BEGIN") << QStringLiteral("    NEW.SINCRO_DATAHORA = CURRENT_TIMESTAMP;")
      << QStringLiteral("  END") << QStringLiteral("  /* se estiver removendo, insere na tabema SISTEMADELETE */")
      << QStringLiteral("  IF (DELETING) THEN") << QStringLiteral("  BEGIN");
    l << KeyCapture(QStringLiteral("VFIELD1"), key1) << KeyCapture(QStringLiteral("VFIELD2"), key2);
    l << QStringLiteral("    /* monta o sql completo */")
      << QStringLiteral("    VSID_SQL = ") + Q(1) + QStringLiteral("WHERE ") + key1 + QStringLiteral(" = ") + Q(1) +
             QStringLiteral(" || VFIELD1 || ") + Q(1) + QStringLiteral(" AND ") + key2 + QStringLiteral(" = ") + Q(1) +
             QStringLiteral("|| VFIELD2;")
      << QStringLiteral("    UPDATE OR INSERT INTO SISTEMADELETE (SID_TABLE, SID_SQL, SIS_UUID) VALUES (:VSID_TABLE, "
                        ":VSID_SQL, :VSIS_UUID);")
      << QStringLiteral("  END") << QStringLiteral("END");
    return l.join(kCRLF);
}

} // namespace

// ---------------------------------------------------------------------------------------------

TOvDBScript::TOvDBScript(TOvAbstractManager* manager) : FManager(manager) {}

TOvAbstractManager* TOvDBScript::M() const
{
    TOvAbstractManager* m = FManager ? FManager : DBMainManager();
    if (!m) throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
    return m;
}

bool TOvDBScript::IsSystemTable(const QString& name)
{
    return platform::traced(false, [&] { return SystemTables().contains(name.trimmed().toUpper()); });
}

void TOvDBScript::ScriptAdicionar(const QString& text, bool second)
{
    platform::traced([&] {
        QString statement = text.trimmed();
        if (statement.isEmpty()) return;
        if (statement.endsWith(u';')) {
            statement.chop(1);
            statement += QStringLiteral(" ^");
        }
        if (!statement.endsWith(u'^')) statement += QStringLiteral(" ^");
        (second ? FBuffer2 : FBuffer1) << statement;
    });
}

void TOvDBScript::ScriptExecutar()
{
    platform::traced([&] {
        if (FBuffer1.join(kCRLF).trimmed().isEmpty()) return;
        const QString first = FBuffer1.join(kCRLF);
        FBuffer1.clear();
        M()->ExecuteScript(first, QStringLiteral("^"));
        if (!FBuffer2.join(kCRLF).trimmed().isEmpty()) {
            const QString second = FBuffer2.join(kCRLF);
            FBuffer2.clear();
            M()->ExecuteScript(second, QStringLiteral("^"));
        }
    });
}

void TOvDBScript::ScriptStructure(int mode)
{
    platform::traced([&] {
        TOvAbstractManager* m = M();
        const QSet<QString> indexes = NameSet(DBGetIndexNames(m));
        const QSet<QString> views = NameSet(DBGetViewNames(m));
        const QSet<QString> procedures = NameSet(DBGetProcedureNames(m));
        const QSet<QString> triggers = NameSet(DBGetTriggerNames(m));
        const QSet<QString> tables = NameSet(DBGetTableNames(m));

        const QString file = FileDirSQL() + QStringLiteral("database.txt");
        if (!QFile::exists(file))
            throw platform::Exception(QStringLiteral("O arquivo ") + file + QStringLiteral(" não foi encontrado!"));
        QStringList lines = FileRead(file).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
        if (lines.isEmpty()) return;
        lines.removeFirst();  // the header
        if (mode == 1) std::reverse(lines.begin(), lines.end());

        for (const QString& line : std::as_const(lines)) {
            QStringList fields = TextSplit(line, u';');
            if (fields.size() < 4) continue;
            for (QString& f : fields) f = f.trimmed();
            const QString& kind = fields[0];
            const QString& source = fields[1];
            const QString& operation = fields[2];
            const QString& text = fields[3];
            if ((mode == 0 || mode == 2) && operation == QLatin1String("DROP")) continue;
            if (mode == 1 && operation == QLatin1String("CREATE")) continue;
            if (mode == 2 && (kind == QLatin1String("TABLE") || kind == QLatin1String("GENERATOR"))) continue;

            if (source == QLatin1String("FILE")) {
                const QString path = FileDirSQL() + text;
                if (QFile::exists(path))
                    ScriptAdicionar(FileRead(path));
                else
                    ShowErrorDialog(QStringLiteral("O arquivo ") + path + QStringLiteral(" não foi encontrado!"));
            } else if (source == QLatin1String("SQL")) {
                QString probe = text.toUpper();
                probe.remove(QRegularExpression(QStringLiteral("\\s")));
                auto objectName = [&](const QString& word) {
                    QString name = probe;
                    name.remove(name.indexOf(word), word.size());
                    return name;
                };
                const std::pair<QString, const QSet<QString>*> drops[] = {
                    {QStringLiteral("DROPINDEX"), &indexes},
                    {QStringLiteral("DROPVIEW"), &views},
                    {QStringLiteral("DROPPROCEDURE"), &procedures},
                    {QStringLiteral("DROPTRIGGER"), &triggers},
                    {QStringLiteral("DROPTABLE"), &tables}};
                bool skip = false;
                for (const auto& [word, names] : drops)
                    if (probe.contains(word) && !names->contains(objectName(word))) {
                        skip = true;
                        break;
                    }
                if (!skip) ScriptAdicionar(text);
            }
        }
    });
}

void TOvDBScript::ScriptDropLogAndSincroTriggers()
{
    platform::traced([&] {
        TOvAbstractManager* m = M();
        const QSet<QString> triggers = NameSet(DBGetTriggerNames(m));
        for (const QString& t : NameList(DBGetTableNames(m))) {
            const QStringList names{ScriptSincroTriggerName(t), QStringLiteral("LOG_") + t,
                                    QStringLiteral("TR_") + t + QStringLiteral("_LOGDB")};
            for (const QString& trigger : names)
                if (triggers.contains(trigger.toUpper())) ScriptAdicionar(QStringLiteral("DROP TRIGGER ") + trigger);
        }
    });
}

void TOvDBScript::ScriptCreateSincroTriggers()
{
    platform::traced([&] {
        TOvAbstractManager* m = M();
        if (!DBTableExists(m, QStringLiteral("SISTEMADELETE")))
            ScriptAdicionar(QStringLiteral("CREATE TABLE SISTEMADELETE (SID_TABLE VARCHAR(100) NOT NULL,"
                                           "SID_SQL VARCHAR(300) NOT NULL,SID_DATAHORA TIMESTAMP default "
                                           "current_timestamp,SIS_UUID VARCHAR(36),CONSTRAINT PK_SISTEMADELETE "
                                           "PRIMARY KEY (SID_TABLE, SID_SQL) )"));
        if (!DBFieldExists(m, QStringLiteral("SINCRO_DATAHORA"), QStringLiteral("SISTEMA"))) {
            ScriptAdicionar(QStringLiteral("ALTER TABLE SISTEMA ADD SINCRO_DATAHORA TIMESTAMP default current_timestamp"));
            ScriptAdicionar(QStringLiteral("UPDATE SISTEMA SET SINCRO_DATAHORA = CURRENT_TIMESTAMP"), true);
        }
        for (const QString& t : NameList(DBGetTableNames(m))) {
            if (IsSystemTable(t)) continue;
            if (!ScriptSincroTableNameOk(t)) {
                // Its statements would fail one by one: one entry names the table instead.
                TraceError(QStringLiteral("libDBScript"), QString(), QStringLiteral("ScriptCreateSincroTriggers"),
                           QStringLiteral("A tabela \"") + t +
                               QStringLiteral("\" não recebeu a coluna e a trigger de sincronização: o nome da tabela "
                                              "precisa ser um identificador simples em maiúsculas."));
                continue;
            }
            if (!DBFieldExists(m, QStringLiteral("SINCRO_DATAHORA"), t)) {
                ScriptAdicionar(QStringLiteral("ALTER TABLE ") + t +
                                QStringLiteral(" ADD SINCRO_DATAHORA TIMESTAMP default current_timestamp"));
                ScriptAdicionar(QStringLiteral("COMMENT ON COLUMN ") + t + QStringLiteral(".SINCRO_DATAHORA IS ") +
                                DBQuotedStr(QStringLiteral("DATA/HORA ÚLTIMA ALTERAÇÃO")));
                ScriptAdicionar(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET SINCRO_DATAHORA = CURRENT_TIMESTAMP"),
                                true);
            }
            const QStringList keys = PrimaryKey(m, t);
            if (keys.size() == 1)
                ScriptAdicionar(ScriptSincroTrigger(t, keys[0]));
            else if (keys.size() == 2)
                ScriptAdicionar(ScriptSincroTrigger(t, keys[0], keys[1]));
        }
        if (DBTriggerExists(m, QStringLiteral("TR_SISTEMACHANGE_PRIORIDADE")))
            ScriptAdicionar(QStringLiteral("DROP TRIGGER TR_SISTEMACHANGE_PRIORIDADE"));
        if (DBTriggerExists(m, QStringLiteral("TR_SISTEMACHANGE_DUPLICATE")))
            ScriptAdicionar(QStringLiteral("DROP TRIGGER TR_SISTEMACHANGE_DUPLICATE"));
        if (DBTableExists(m, QStringLiteral("SISTEMACHANGE"))) {
            ScriptAdicionar(QStringLiteral("DROP PROCEDURE SP_SISTEMACHANGE"));
            ScriptAdicionar(QStringLiteral("DROP TABLE SISTEMACHANGE"));
        }
        if (DBTableExists(m, QStringLiteral("SISTEMACHECK"))) ScriptAdicionar(QStringLiteral("DROP TABLE SISTEMACHECK"));
    });
}

void TOvDBScript::ScriptCreateLogTriggers()
{
    platform::traced([&] {
        TOvAbstractManager* m = M();
        // One report instead of one per table when the procedure is missing.
        if (!NameSet(DBGetProcedureNames(m)).contains(QStringLiteral("SP_LOG")))
            throw platform::Exception(QStringLiteral("O procedimento SP_LOG não existe na base de dados!"));
        for (const QString& t : NameList(DBGetTableNames(m))) {
            if (TablesWithoutLog().contains(t)) continue;
            ScriptAdicionar(DBGetValueString(m, QStringLiteral("SELECT PSQL FROM SP_LOG(") + DBQuotedStr(t) + u')'));
        }
    });
}

void TOvDBScript::ScriptDescriptions()
{
    platform::traced([&] {
        if (!DescriptionsProvider()) return;
        for (const TDBDescription& d : DescriptionsProvider()()) {
            if (d.FormName.isEmpty() || d.TableName.isEmpty()) continue;
            ScriptAdicionar(QStringLiteral("COMMENT ON TABLE ") + d.TableName + QStringLiteral(" IS ") + DBQuotedStr(d.FormName));
            for (const auto& [field, caption] : d.Fields) {
                if (field.isEmpty() || caption.isEmpty()) continue;
                ScriptAdicionar(QStringLiteral("COMMENT ON COLUMN ") + d.TableName + u'.' + field + QStringLiteral(" IS ") +
                                DBQuotedStr(caption));
            }
        }
    });
}

namespace {

// The progress window of a sequence, closed however the sequence ends.
class TProgress {
public:
    TProgress(const QString& text, int maximum)
    {
        if (DBScreens().ProgressStart) DBScreens().ProgressStart(text, maximum);
    }
    ~TProgress()
    {
        if (DBScreens().ProgressFinish) DBScreens().ProgressFinish();
    }
    void Status(const QString& text, int position)
    {
        if (DBScreens().ProgressStatus) DBScreens().ProgressStatus(text, position);
    }
};

} // namespace

void TOvDBScript::CreateStructure()
{
    platform::traced([&] {
        if (!NewDatabase) return;
        struct Done {
            TOvDBScript* s;
            ~Done() { s->StructureChanged = true; }
        } done{this};
        TProgress progress(QStringLiteral("CRIANDO BASE DE DADOS"), 7);
        progress.Status(QStringLiteral("criar estrutura da base..."), 1);
        ScriptStructure(0);
        progress.Status(QStringLiteral("executando script..."), 2);
        ScriptExecutar();
        progress.Status(QStringLiteral("criar triggers de sincronização..."), 3);
        ScriptCreateSincroTriggers();
        progress.Status(QStringLiteral("criar triggers de log..."), 4);
        ScriptCreateLogTriggers();
        progress.Status(QStringLiteral("executando script..."), 5);
        ScriptExecutar();
        progress.Status(QStringLiteral("ajustar descrições..."), 6);
        ScriptDescriptions();
        progress.Status(QStringLiteral("executando script final..."), 7);
        ScriptExecutar();
    });
}

void TOvDBScript::UpdateDatabase()
{
    platform::traced([&] {
        QFile::remove(FileDirUpdate() + QStringLiteral("update.txt"));
        const bool forced = FindParam(QStringLiteral("update")) || FindParam(QStringLiteral("CLOUDUPDATE"));
        if (!QFile::exists(FileDirUpdate() + QStringLiteral("update.sql")) && !forced) return;
        if (data_servidor() || forced) {
            if (DatabaseIsNewer())
                TraceMessage(QStringLiteral("libDBScript"), QString(), QStringLiteral("UpdateDatabase"),
                             QStringLiteral("base de dados mais nova que o programa, atualização não executada"));
            else
                RunUpdate();
        }

        QFile::remove(FileDirConfigura() + QStringLiteral("autosearch.ini"));
        QFile::remove(FileDirUpdate() + QStringLiteral("update.sql"));
        const QString diversos = QStringLiteral("diversos.ini"), secao = QStringLiteral("notapdv"),
                      chave = QStringLiteral("modelo");
        if (IniValueExists(diversos, secao, chave)) {
            IniSaveInteger(QStringLiteral("pdv.ini"), secao, chave, IniLoadInteger(diversos, secao, chave, 0));
            IniDropValue(diversos, secao, chave);
        }
    });
}

namespace {

// The update's flag in the database: SISTEMA.SIS_ATUALIZANDO holds the attachment that runs the
// update. Taken in one statement when it is free, already ours, or left by an attachment that no
// longer exists (a station that stopped during its update does not block the next one).
enum class TFlag { Taken, Busy, None };

TFlag TakeUpdateFlag(TOvAbstractManager* manager)
{
    if (!DBFieldExists(manager, QStringLiteral("SIS_ATUALIZANDO"), QStringLiteral("SISTEMA")) ||
        DBRecordCount(manager, QString(), QStringLiteral("SISTEMA")) == 0)
        return TFlag::None;  // a structure without the flag: nothing to hold
    auto* zeos = dynamic_cast<TOvZeosManager*>(manager);
    if (!zeos || !zeos->Connection()) return TFlag::None;
    try {
        const qint64 rows = zeos->Connection()->ExecuteDirect(QStringLiteral(
            "UPDATE SISTEMA SET SIS_ATUALIZANDO = CURRENT_CONNECTION WHERE SIS_ATUALIZANDO IS NULL OR "
            "SIS_ATUALIZANDO = CURRENT_CONNECTION OR NOT EXISTS (SELECT 1 FROM MON$ATTACHMENTS A WHERE "
            "A.MON$ATTACHMENT_ID = SISTEMA.SIS_ATUALIZANDO)"));
        return rows > 0 ? TFlag::Taken : TFlag::Busy;
    } catch (const platform::data::ESQLError& e) {
        if (e.ConnectionLost()) throw;
        return TFlag::Busy;  // lost the race to a concurrent take
    }
}

void ReleaseUpdateFlag(TOvAbstractManager* manager)
{
    manager->ExecuteSQL(QStringLiteral("UPDATE SISTEMA SET SIS_ATUALIZANDO = NULL WHERE SIS_ATUALIZANDO = CURRENT_CONNECTION"));
}

} // namespace

bool TOvDBScript::DatabaseIsNewer() const
{
    return platform::traced(false, [&] { return SisVersaoNum(3, M()) > SisVersao3; });
}

void TOvDBScript::RunUpdate()
{
    platform::traced([&] {
        TOvAbstractManager* m = M();
        if (DatabaseIsNewer()) {
            ShowErrorDialog(QStringLiteral("A versão encontrada no banco de dados é a \"") + SisVersaoStr(m) +
                            QStringLiteral("\", mais nova que a versão atual do software, a \"") +
                            QLatin1String(SisVersaoTexto) + QStringLiteral("\": a atualização não foi executada!"));
            return;
        }
        const TFlag flag = TakeUpdateFlag(m);
        if (flag == TFlag::Busy) {
            ShowErrorDialog(QStringLiteral("A base de dados está sendo atualizada por outra estação neste momento, "
                                           "a atualização não foi executada!"));
            return;
        }
        struct Done {
            TOvDBScript* s;
            TOvAbstractManager* m;
            bool release;
            ~Done()
            {
                s->StructureChanged = true;
                if (release) platform::traced([&] { ReleaseUpdateFlag(m); });
            }
        } done{this, m, flag == TFlag::Taken};
        TProgress progress(QStringLiteral("ATUALIZANDO BASE DE DADOS"), 11);
        progress.Status(QStringLiteral("remoção de triggers de log e sincronização..."), 1);
        ScriptDropLogAndSincroTriggers();
        progress.Status(QStringLiteral("remoção de objetos da estrutura pré atualização..."), 2);
        ScriptStructure(1);
        progress.Status(QStringLiteral("executando script..."), 3);
        ScriptExecutar();
        progress.Status(QStringLiteral("comandos de atualização..."), 4);
        RunUpdateFiles();
        progress.Status(QStringLiteral("recriar objetos da estrutura pós atualização..."), 5);
        ScriptStructure(2);
        progress.Status(QStringLiteral("executando script..."), 6);
        ScriptExecutar();
        progress.Status(QStringLiteral("recriar triggers de sincronização..."), 7);
        ScriptCreateSincroTriggers();
        progress.Status(QStringLiteral("recriar triggers de logs..."), 8);
        ScriptCreateLogTriggers();
        progress.Status(QStringLiteral("executando script..."), 9);
        ScriptExecutar();
        progress.Status(QStringLiteral("ajustar descrições..."), 10);
        ScriptDescriptions();
        progress.Status(QStringLiteral("executando script final..."), 11);
        ScriptExecutar();
        SisUpdateVersaoDB(0, 0, 0, m);
    });
}

void TOvDBScript::RunUpdateFiles()
{
    platform::traced([&] {
        TOvAbstractManager* m = M();
        const QDir dir(FileDirUpdate());
        // Numeric order of the update numbers: 1300 runs after 999 (as text it would run before).
        QList<QPair<qint64, QString>> files;
        static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
        for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
            const QString path = dir.filePath(name);
            const QString base = name.left(name.size() - 4);
            bool ok = number.match(base).hasMatch();
            const qint64 value = ok ? base.toLongLong(&ok) : 0;
            if (!ok) {
                QFile::remove(path);
                continue;
            }
            files << qMakePair(value, path);
        }
        std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : a.second.compare(b.second, Qt::CaseInsensitive) < 0;
        });
        for (const auto& [value, path] : std::as_const(files)) {
            if (SisVersaoNum(3, m) < value) RunCommands(FileRead(path));
        }
    });
}

void TOvDBScript::RunCommands(const QString& text)
{
    TOvAbstractManager* m = M();
    QString rest = text + kMarker;
    qsizetype at;
    while ((at = rest.indexOf(kMarker)) >= 0) {
        const QString piece = rest.left(at).trimmed();
        rest.remove(0, at + kMarker.size());
        if (piece.isEmpty()) continue;
        const qsizetype colon = piece.indexOf(u':');
        if (colon >= 0 && piece.left(colon).trimmed().compare(QLatin1String("SCR"), Qt::CaseInsensitive) == 0) {
            const QString path = FileDirSQL() + piece.mid(colon + 1).trimmed();
            if (QFile::exists(path))
                m->ExecuteSQL(FileRead(path));
            else
                ShowErrorDialog(QStringLiteral("O arquivo ") + path + QStringLiteral(" não foi encontrado!"));
        } else if (DBCheckAlterTable(m, piece)) {
            m->ExecuteSQL(piece);
        }
    }
}

} // namespace ordavo
