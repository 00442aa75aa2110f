#pragma once
// The people cases on an embedded database made from the installed structure: companies,
// employees, people and their two companions, the default records of a new database, and the
// installed municipality table beside the program.
#include "business/entities/people/uniDataPessoa.h"
#include "business/entities/structure_db.h"
#include "business/entities/uniDataEmpresa.h"
#include "case/libCaseData.h"
#include "platform/base/Exceptions.h"
#include "platform/data/DataSet.h"

#include <QFile>
#include <map>
#include "support/test_paths.h"

namespace casetest {

class PeopleDbTest : public StructureDbTest {
protected:
    void SetUp() override
    {
        StructureDbTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Structure({"tb_sistema.sql", "tb_empresa.sql", "tb_usuario.sql", "tb_funcionario.sql", "tb_pessoa.sql",
                                           "tb_pessoaponto.sql", "tb_pessoamensagem.sql", "sp_startdatabase.sql",
                                           "sp_contratorendimento.sql", "sp_contratoextrato_contrato.sql",
                                           "sp_contratoextrato_categoria.sql"}));
        ASSERT_NO_FATAL_FAILURE(
            Installed({"pessoa.xml", "empresa.xml", "funcionario.xml", "pessoaponto.xml", "pessoamensagem.xml"}));
        Exec(QStringLiteral("EXECUTE PROCEDURE SP_STARTDATABASE('gsComercio', '', '')"));
        // The installed municipality table, beside the program as the installation puts it.
        const QString ibge = root + QStringLiteral("Bin/DODaIBGE.txt");
        QFile::remove(ibge);
        ASSERT_TRUE(QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Bin/DODaIBGE.txt"), ibge));
        ordavo::TEmpresaServices empresa;
        empresa.EmpresaLogada = [] { return QStringLiteral("IDDEFAULT"); };
        ordavo::SetEmpresaServices(empresa);
        pessoa = std::make_unique<ordavo::TCasePessoa>(&manager);
        pessoa->Start();
        ASSERT_NE(pessoa->DataObject(), nullptr);
    }
    void TearDown() override
    {
        pessoa.reset();
        ordavo::ResetPessoaServices();
        ordavo::TEmpresaServices empresa;
        empresa.EmpresaLogada = [] { return QString(); };
        ordavo::SetEmpresaServices(empresa);
        StructureDbTest::TearDown();
    }

    // A person row written directly: the given columns over an active, consumer, non-duplicable row.
    QString AddRow(const QString& nome, std::map<QString, QString> columns = {})
    {
        static int n = 0;
        const QString key = QStringLiteral("00000000-0000-0000-0000-%1").arg(++n, 12, 10, QLatin1Char('0'));
        columns.try_emplace(QStringLiteral("PES_ATIVO"), QStringLiteral("1"));
        columns.try_emplace(QStringLiteral("PES_DUPLICACPF"), QStringLiteral("0"));
        columns.try_emplace(QStringLiteral("EMP_UUID"), QStringLiteral("IDDEFAULT"));
        QStringList names{QStringLiteral("PES_UUID"), QStringLiteral("PES_NOME")};
        QStringList values{ordavo::DBQuotedStr(key), ordavo::DBQuotedStr(nome)};
        for (const auto& [c, v] : columns) {
            names << c;
            values << (v.isNull() ? QStringLiteral("NULL") : ordavo::DBQuotedStr(v));
        }
        Exec(QStringLiteral("INSERT INTO PESSOA (") + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
             values.join(QStringLiteral(", ")) + QLatin1Char(')'));
        return key;
    }
    // Positions the case on one person.
    void Open(const QString& key)
    {
        pessoa->OpenDataset(QStringLiteral("WHERE PESSOA.PES_UUID = ") + ordavo::DBQuotedStr(key));
    }
    // Starts a new record with the definition's defaults and the given values.
    void NewRecord(const std::map<QString, QString>& values)
    {
        pessoa->OpenDataset(QStringLiteral("WHERE 1 = 0"));
        ASSERT_TRUE(pessoa->DataObject()->Append());
        pessoa->SetDefaultValues();
        for (const auto& [field, value] : values) pessoa->SetValueStr(field, value);
    }
    // Saves; false when a rule refused (silent abort).
    bool Save()
    {
        try {
            return pessoa->ExecuteSave();
        } catch (const platform::EAbort&) {
            pessoa->DataObject()->Cancel();
            return false;
        }
    }
    QString LastDialog()
    {
        const QStringList shown = Dialogs();
        return shown.isEmpty() ? QString() : shown.last();
    }

    std::unique_ptr<ordavo::TCasePessoa> pessoa;
};

} // namespace casetest
