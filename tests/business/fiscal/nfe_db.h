#pragma once
// The NF-e record on an embedded database made from the installed structure: settings, companies,
// people, products, the fiscal numbering and the NF-e tables with their triggers and procedure,
// the installed screen definitions and the shipped code tables of "Configura".
#include "business/entities/fiscal/uniDataIbpt.h"
#include "business/entities/people/uniDataPessoa.h"
#include "business/entities/products/uniDataProduto.h"
#include "business/entities/products/uniDataProdutoGTIN.h"
#include "business/entities/structure_db.h"
#include "business/entities/uniDataEmpresa.h"
#include "business/fiscal/records/nfe/uniDataNfe.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "core/libAjustes.h"
#include "core/libDBManager.h"
#include "platform/data/DataSet.h"
#include "ui/libForms.h"

#include <QFile>
#include "support/test_paths.h"

namespace nfetest {

// The installed NF-e tables, in the order of the structure script.
inline QStringList NfeTabelas()
{
    return {"tb_fiscalnumero.sql", "tb_nfe.sql",          "tb_nfedet.sql",      "tb_nferef.sql",
            "tb_nfevol.sql",       "tb_nfepag.sql",       "tb_nfedup.sql",      "tb_nfereboque.sql",
            "tb_nfedetgcred.sql",  "tb_nfedetarma.sql",   "tb_nfedetdi.sql",    "tb_nfedetdiadi.sql",
            "tb_nfedetexport.sql", "tb_nfedetrastro.sql", "tb_nfedetorigcomb.sql", "ix_nde_nfe.sql",
            "tr_nfedet_exclui.sql", "tr_nfedetdi_exclui.sql", "sp_fiscalnumero_gera.sql"};
}

inline QStringList NfeDefinicoes()
{
    return {"NFE.xml",        "nfedet.xml",      "nferef.xml",       "nfevol.xml",        "nfepag.xml",
            "nfedup.xml",     "nfereboque.xml",  "nfedetgcred.xml",  "nfedetarma.xml",    "nfedetdi.xml",
            "nfedetdiadi.xml", "nfedetexport.xml", "nfedetrastro.xml", "nfedetorigcomb.xml", "fiscalnumero.xml",
            "empresa.xml",    "pessoa.xml",      "produto.xml",      "produtogtin.xml",   "produtoempresa.xml", "ibpt.xml", "nfedet_alteracfop.xml"};
}

class NfeDbTest : public casetest::StructureDbTest {
protected:
    void SetUp() override
    {
        StructureDbTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Structure({"tb_sistema.sql", "tb_ajuste.sql", "tb_empresa.sql", "tb_usuario.sql",
                                           "tb_funcionario.sql", "tb_pessoa.sql", "sp_startdatabase.sql",
                                           "tb_produto.sql", "tb_produtogtin.sql", "tb_produtoempresa.sql",
                                           "tb_ibpt.sql"}));
        ASSERT_NO_FATAL_FAILURE(Structure(NfeTabelas()));
        ASSERT_NO_FATAL_FAILURE(Installed(NfeDefinicoes()));
        for (const char* arquivo : {"ajustes.xml", "municipios_ibge.ini", "paises_bacen.ini", "cest.ini"}) {
            const QString destino = ordavo::FileDirConfigura() + QString::fromLatin1(arquivo);
            QFile::remove(destino);
            ASSERT_TRUE(QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Configura/") +
                                        QString::fromLatin1(arquivo),
                                    destino));
        }
        Exec(QStringLiteral("EXECUTE PROCEDURE SP_STARTDATABASE('gsComercio', '', '')"));
        Exec(QStringLiteral("UPDATE EMPRESA SET EMP_DOCCNPJ = '11222333000181', EMP_RAZAO = 'EMPRESA TESTE LTDA', "
                            "EMP_FANTASIA = 'TESTE', EMP_ENDLOG = 'RUA DAS FLORES', EMP_ENDNUM = '100', "
                            "EMP_ENDBAI = 'CENTRO', EMP_ENDMUN = 'São Paulo', EMP_ENDUF = 'SP', EMP_ENDCEP = '01001000', "
                            "EMP_REGIME = 'crtRegimeNormal', EMP_DOCIE = '110042490114' WHERE EMP_UUID = 'IDDEFAULT'"));
        ordavo::SetDBMainManager(db.Manager.get());
        Restart();
        ordavo::Ajustes().Reset();
        ordavo::Ajustes().Start();
        ordavo::TEmpresaServices empresa;
        empresa.EmpresaLogada = [] { return QStringLiteral("IDDEFAULT"); };
        ordavo::SetEmpresaServices(empresa);
        nfe = std::make_unique<ordavo::TCaseNfe>(&manager);
        nfe->Start();
        ASSERT_NE(nfe->DataObject(), nullptr);
        nfe->OpenDataset();
    }
    void TearDown() override
    {
        nfe.reset();
        ordavo::Ajustes().Reset();
        ordavo::TEmpresaServices empresa;
        empresa.EmpresaLogada = [] { return QString(); };
        ordavo::SetEmpresaServices(empresa);
        ordavo::SetDBMainManager(nullptr);
        Restart();
        StructureDbTest::TearDown();
    }

    // The program-wide cases these tests reach start again on the current main manager.
    static void Restart()
    {
        for (ordavo::TCaseForm* c : std::initializer_list<ordavo::TCaseForm*>{
                 &ordavo::CaseEmpresa(), &ordavo::CasePessoa(), &ordavo::CaseProduto(), &ordavo::CaseProdutoGTIN(),
                 &ordavo::CaseIbpt()}) {
            c->SetDataObject(nullptr);
            c->Started = false;
            if (c == &ordavo::CaseEmpresa()) continue;
            c->Fields.clear();
            c->Actions.clear();
            c->Reports.clear();
            c->Searches.clear();
            c->Subdetails.clear();
        }
    }

    // A global setting, read again by the settings service.
    void Ajuste(const QString& chave, const QString& valor)
    {
        Setting(chave, valor);
        ordavo::Ajustes().Reset();
        ordavo::Ajustes().Start();
    }

    // A new note of the model, its defaults filled, not yet saved.
    void NovaNota(int modelo)
    {
        ASSERT_TRUE(nfe->DataObject()->Append());
        nfe->SetValueInteger(QStringLiteral("NFE_IDE_MOD"), modelo);
        nfe->SetDefaultValues();
    }
    // Saves the note being edited through the record's save.
    void Salvar() { ASSERT_TRUE(nfe->ExecuteSave()); }

    std::unique_ptr<ordavo::TCaseNfe> nfe;
};

} // namespace nfetest
