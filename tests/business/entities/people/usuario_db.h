#pragma once
// The users' structure on a test database (companies, users, the start procedure that makes the
// master and the default user) with the program's global user and company cases started on it,
// and the access-code question answered from a queue.
#include "business/entities/people/uniDataUsuario.h"
#include "business/entities/structure_db.h"
#include "business/entities/uniDataEmpresa.h"
#include "case/libCaseData.h"
#include "core/libDBManager.h"
#include "core/uniSegmentos.h"

#include <QCryptographicHash>

namespace usuariotest {

inline QString Sha512(const QString& code)
{
    return QString::fromLatin1(QCryptographicHash::hash(code.toUtf8(), QCryptographicHash::Sha512).toHex().toUpper());
}

// The access codes of the built-in users made by the start procedure.
inline const QString kMasterCode = QStringLiteral("MESTRE");
inline const QString kDefaultCode = QStringLiteral("PADRAO");

class UsuarioDbTest : public casetest::StructureDbTest {
protected:
    void SetUp() override
    {
        casetest::StructureDbTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Structure({"tb_sistema.sql", "tb_empresa.sql", "tb_usuario.sql", "tb_usuarioacesso.sql",
                                           "tb_logsis.sql", "tb_funcionario.sql", "tb_pessoa.sql",
                                           "sp_startdatabase.sql"}));
        ASSERT_NO_FATAL_FAILURE(Installed({"usuario.xml", "empresa.xml"}));
        Exec(QStringLiteral("EXECUTE PROCEDURE SP_STARTDATABASE('gsPizzaria', '") + Sha512(kMasterCode) +
             QStringLiteral("', '") + Sha512(kDefaultCode) + QStringLiteral("')"));
        segmento = ordavo::seg_atual();
        // the company of the session, as the program installs it (other tests replace it)
        ordavo::TEmpresaServices empresa;
        empresa.EmpresaLogada = [] { return ordavo::CaseUsuario().LoggedCompanyKey; };
        ordavo::SetEmpresaServices(empresa);
        ordavo::SetDBMainManager(db.Manager.get());
        Restart();
        ordavo::SetAccessCodePrompt([this](const QString& title, QString& code) {
            Titles << title;
            if (Answers.isEmpty()) return false;
            code = Answers.takeFirst();
            return !code.isNull();
        });
    }
    void TearDown() override
    {
        ordavo::SetAccessCodePrompt({});
        ordavo::TCaseUsuario& u = ordavo::CaseUsuario();
        u.LoggedUserKey.clear();
        u.LoggedCompanyKey.clear();
        u.LoggedEmployeeKey.clear();
        u.LoggedUserName.clear();
        u.LoggedPermissions.clear();
        u.LoggedInternalId.clear();
        u.GrantedByName.clear();
        u.AccessList.clear();
        ordavo::SetDBMainManager(nullptr);
        Restart();
        ordavo::seg_setatual(segmento);
        casetest::StructureDbTest::TearDown();
    }
    // The program-wide cases start again on the current main manager.
    static void Restart()
    {
        ordavo::TCaseUsuario& u = ordavo::CaseUsuario();
        for (ordavo::TCaseForm* c : std::initializer_list<ordavo::TCaseForm*>{&ordavo::CaseEmpresa(), &u,
                                                                            u.CompanyCase.get()}) {
            c->SetDataObject(nullptr);
            c->Started = false;
        }
        ordavo::CaseMainManager();
    }
    void AddUser(const QString& key, const QString& name, const QString& digest, const QString& perm = QString(),
                 const QString& interno = QString())
    {
        Exec(QStringLiteral("INSERT INTO USUARIO (USU_UUID, USU_NOME, USU_PASSWORD, USU_PERM, USU_IDINTERNO, EMP_UUID, "
                            "FUN_UUID) VALUES (") +
             ordavo::DBQuotedStr(key) + u',' + ordavo::DBQuotedStr(name) + u',' +
             (digest.isNull() ? QStringLiteral("NULL") : ordavo::DBQuotedStr(digest)) + u',' +
             ordavo::DBQuotedStr(perm) + u',' + ordavo::DBQuotedStr(interno) +
             QStringLiteral(", 'IDDEFAULT', 'FUNC-") + key + QStringLiteral("')"));
    }
    ordavo::TCaseUsuario& Usuario() { return ordavo::CaseUsuario(); }
    // The stored form of a code in this database.
    QString StoredForm(const QString& code) { return ordavo::AccessCodeStoredForm(db.Manager.get(), code); }
    // The operation log's rows of one operation, details in order.
    QStringList LogRows(const QString& operacao)
    {
        QStringList rows;
        auto q = manager.OpenQuery(QStringLiteral("SELECT LOS_DETALHES FROM LOGSIS WHERE LOS_OPERACAO = ") +
                                   ordavo::DBQuotedStr(operacao));
        for (; !q->Eof(); q->Next()) rows << q->Fields()[0].AsString();
        return rows;
    }

    // Codes the question answers, in order; a null text cancels.
    QStringList Answers;
    QStringList Titles;
    ordavo::TGestaoSegmento segmento{};
};

} // namespace usuariotest
