#include "core/uniDataSistema.h"

#include "core/libApplication.h"
#include "core/libDB.h"
#include "core/libDBManager.h"
#include "core/libDBQuery.h"
#include "core/liblog.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/data/SQLQuery.h"
#include "platform/base/traced.h"

#include <QCoreApplication>

namespace ordavo {

namespace {

TOvAbstractManager* Manager(TOvAbstractManager* manager)
{
    TOvAbstractManager* m = manager ? manager : DBMainManager();
    if (!m) throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
    return m;
}

std::function<void(const TSisTefConfig&)>& TefConfigurator()
{
    static std::function<void(const TSisTefConfig&)> configurator;
    return configurator;
}

std::function<QString()>& TerminalName()
{
    static std::function<QString()> terminal;
    return terminal;
}

void EndProgram()
{
    if (DBScreens().Terminate)
        DBScreens().Terminate();
    else
        QCoreApplication::quit();
}

QString DateAndTime(const QDate& date, const QTime& time)
{
    return platform::DateToStr(date) + u' ' + platform::TimeToStr(time);
}

} // namespace

QString SisVersaoStr(TOvAbstractManager* manager)
{
    return platform::traced(QString(), [&] {
        return DBGetValueString(Manager(manager), QStringLiteral("SELECT FIRST 1 SIS_VERSAO1||") + DBQuotedStr(QStringLiteral(".")) +
                                                      QStringLiteral("||SIS_VERSAO2||") + DBQuotedStr(QStringLiteral(".")) +
                                                      QStringLiteral("||SIS_VERSAO3 AS VERSAOSTR FROM SISTEMA"));
    });
}

int SisVersaoNum(int part, TOvAbstractManager* manager)
{
    return platform::traced(0, [&] {
        if (part < 1 || part > 3) return 0;
        return DBGetValueInteger(Manager(manager),
                                 QStringLiteral("SELECT FIRST 1 SIS_VERSAO%1 FROM SISTEMA").arg(part));
    });
}

void SisUpdateVersaoDB(int versao1, int versao2, int versao3, TOvAbstractManager* manager)
{
    platform::traced([&] {
        if (versao1 == 0) versao1 = SisVersao1;
        if (versao2 == 0) versao2 = SisVersao2;
        if (versao3 == 0) versao3 = SisVersao3;
        Manager(manager)->ExecuteSQL(QStringLiteral("UPDATE SISTEMA SET SIS_VERSAO1 = %1, SIS_VERSAO2 = %2, SIS_VERSAO3 = %3")
                                         .arg(versao1)
                                         .arg(versao2)
                                         .arg(versao3));
    });
}

void SisCorrige(TOvAbstractManager* manager)
{
    platform::traced([&] {
        TOvAbstractManager* m = Manager(manager);
        m->ExecuteSQL(QStringLiteral("UPDATE SISTEMA SET SIS_VERSAO3 = 350 WHERE SIS_VERSAO2 = 45"));
        m->ExecuteSQL(QStringLiteral("UPDATE SISTEMA SET SIS_VERSAO3 = 355 WHERE SIS_VERSAO2 = 46"));
        m->ExecuteSQL(QStringLiteral("UPDATE SISTEMA SET SIS_VERSAO3 = 362 WHERE SIS_VERSAO2 = 47"));
        m->ExecuteSQL(QStringLiteral("UPDATE SISTEMA SET SIS_VERSAO3 = 364 WHERE SIS_VERSAO2 = 48"));
    });
}

QString SisAtualizando(TOvAbstractManager* manager, const QDateTime& now)
{
    return platform::traced(QString(), [&]() -> QString {
        TOvAbstractManager* m = Manager(manager);
        if (!DBFieldExists(m, QStringLiteral("SIS_ATUALDATA"), QStringLiteral("SISTEMA"))) return QString();
        QDate date;
        QTime start, end;
        try {
            std::unique_ptr<platform::data::TSQLQuery> query = m->CreateQuery(
                QStringLiteral("SELECT SIS_ATUALDATA, SIS_ATUALHORAINI, SIS_ATUALHORAFIM FROM SISTEMA"), false, true);
            if (query) {
                query->Open();
                if (!query->Eof()) {
                    date = query->FieldByName(QStringLiteral("SIS_ATUALDATA")).AsDate();
                    start = query->FieldByName(QStringLiteral("SIS_ATUALHORAINI")).AsTime();
                    end = query->FieldByName(QStringLiteral("SIS_ATUALHORAFIM")).AsTime();
                }
                query->Close();
            }
        } catch (const std::exception&) {
            date = QDate();  // a failed read counts as no announcement
        }
        if (!date.isValid()) return QString();
        if (!start.isValid()) start = QTime(0, 0);
        if (!end.isValid()) end = QTime(0, 0);
        const QDateTime from(date, start), to(date, end);
        if (!(now > from && now < to)) return QString();
        return QStringLiteral("O servidor está em atualização nesse momento, aguarde o encerramento para voltar a "
                              "utilizar o software!\r\nInício da atualização: ") +
               DateAndTime(date, start) + QStringLiteral("\r\nFim previsto da atualização: até ") + DateAndTime(date, end);
    });
}

bool SisPodeExecutar(TOvAbstractManager* manager, const QDateTime& now)
{
    return platform::traced(false, [&] {
        TOvAbstractManager* m = Manager(manager);
        const int build = SisVersaoNum(3, m);
        const QString text = SisVersaoStr(m);
        const QString message = SisAtualizando(m, now);
        if (!message.isEmpty()) {
            ShowErrorDialog(message);
            EndProgram();
            return false;
        }
        if (build == SisVersao3) return true;
        // The installer of the database's version is not fetched and run from here: a program
        // downloaded and started without any check of its origin. The station is told what to do.
        ShowErrorDialog(QStringLiteral("A versão encontrada no banco de dados é a \"") + text +
                        QStringLiteral("\", porém a versão atual do software é a \"") + QLatin1String(SisVersaoTexto) +
                        QStringLiteral("\"!\r\nÉ necessário instalar a versão correta ou atualizar o software em seu servidor."));
        EndProgram();
        return false;
    });
}

bool SisDesktop()
{
    return platform::traced(false, [&] { return !FindParam(QStringLiteral("TOOLS")); });
}

bool SisCheckout()
{
    return platform::traced(false, [&] { return FindParam(QStringLiteral("CHECKOUT")); });
}

TSisTefConfig SisTefDados(const QString& terminal, TOvAbstractManager* manager)
{
    return platform::traced(TSisTefConfig(), [&] {
        TOvAbstractManager* m = Manager(manager);
        TSisTefConfig config;
        config.Terminal = terminal.trimmed().isEmpty() ? QStringLiteral("CAIXA") : terminal;
        config.Versao = QLatin1String(SisVersaoTef);
        const QString where = QStringLiteral(" FROM EMPRESA WHERE EMP_UUID = (SELECT FIRST 1 EMP_UUID FROM USUARIOLOGADO)");
        config.CNPJ = DBGetValueString(m, QStringLiteral("SELECT EMP_DOCCNPJ") + where);
        config.Nome = DBGetValueString(m, QStringLiteral("SELECT EMP_RAZAO") + where);
        if (config.Nome.trimmed().isEmpty()) config.Nome = DBGetValueString(m, QStringLiteral("SELECT EMP_FANTASIA") + where);
        return config;
    });
}

void SetSisTefConfigurator(std::function<void(const TSisTefConfig&)> configurator)
{
    TefConfigurator() = std::move(configurator);
}

void SetSisTerminalName(std::function<QString()> terminalName)
{
    TerminalName() = std::move(terminalName);
}

void SisConfigurarTef()
{
    platform::traced([&] {
        const TSisTefConfig config = SisTefDados(TerminalName() ? TerminalName()() : QString());
        if (TefConfigurator()) TefConfigurator()(config);
    });
}

} // namespace ordavo
