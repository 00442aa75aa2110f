// The product queries window, the quick stock adjustment and the GTIN capture of the product case
// (see uniDataProduto.h), with the GTIN registry client.
#include "business/entities/products/uniDataProduto.h"

#include "business/screens/dialogs/uniForms.h"

#include "business/entities/products/uniDataProdutoAcerto.h"
#include "business/entities/products/uniDataProdutoGTIN.h"
#include "business/entities/uniDataEmpresa.h"
#include "business/screens/dialogs/formSelecionaProduto.h"
#include "case/formCaseInput.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseItems.h"
#include "case/libCaseManager.h"
#include "core/libDB.h"
#include "core/libcrypt.h"
#include "core/libfiles.h"
#include "core/libinifile.h"
#include "core/libtext.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "platform/net/DFeSSL.h"
#include "platform/net/XmlLeitura.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"

#include <QDir>
#include <QFileInfo>
#include <libxml/tree.h>

namespace ordavo {

using platform::traced;

namespace {

const QString kCRLF = QStringLiteral("\r\n");
// The registry's answer is a short SOAP message.
constexpr qsizetype kMaxRespostaGTIN = 256 * 1024;

void MostraCase(std::unique_ptr<TCaseForm> c)
{
    c->Start();
    c->OpenDataset();
    c->ExecuteView();
}

TCaseField* Campo(TCaseForm& c, const QString& nome, const QString& titulo, TCaseFieldType tipo, bool moeda,
                  const QString& resumo = QString())
{
    TCaseField* f = c.AddField();
    f->FIELDNAME = nome;
    f->SetID(nome);
    f->DISPLAYNAME = titulo;
    f->HINT = titulo;
    f->FIELDTYPE = tipo;
    f->GROUP = QStringLiteral("GERAL");
    f->TABLENAME = c.TABLENAME;
    f->SUMMARY = resumo;
    TCaseFieldOptions o;
    o.Include(TCaseFieldOption::cfoShowInGridDefault);
    if (moeda) o.Include(TCaseFieldOption::cfoCurrency);
    f->SetOptions(o);
    return f;
}

std::unique_ptr<TCaseForm> CaseTemporario(TCaseManager* manager, const QString& nome, const QString& id,
                                          const QString& tabela)
{
    auto c = std::make_unique<TCaseForm>();
    c->Manager = manager;
    c->FORMNAME = nome;
    c->ID = id;
    c->TABLENAME = tabela;
    c->VISIBLEBUTTONS = TCaseFormButtons();
    TCaseReport* r = c->AddReport();
    r->ID = QStringLiteral("RELPADRAO");
    r->REPORTNAME = nome;
    r->REPORTTYPE = TCaseReportType::crtAuto;
    return c;
}

QString Elemento(xmlNodePtr node, const char* name)
{
    for (xmlNodePtr n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        if (xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(name)) == 0) {
            xmlChar* t = xmlNodeGetContent(n);
            const QString s = QString::fromUtf8(reinterpret_cast<const char*>(t)).trimmed();
            xmlFree(t);
            return s;
        }
        const QString inner = Elemento(n->children, name);
        if (!inner.isNull()) return inner;
    }
    return QString();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// GTIN registry client

TGTINConsulta LerRespostaGTIN(const QByteArray& xml)
{
    if (xml.size() > kMaxRespostaGTIN) throw platform::Exception(QStringLiteral("Resposta do GTIN grande demais!"));
    QString erro;
    xmlDocPtr doc = platform::LerXmlMemoria(xml, nullptr, erro);
    if (!doc) throw platform::Exception(QStringLiteral("Resposta do GTIN inválida: ") + erro);
    struct Free {
        xmlDocPtr d;
        ~Free() { xmlFreeDoc(d); }
    } free{doc};
    xmlNodePtr root = xmlDocGetRootElement(doc);
    TGTINConsulta r;
    r.DataHora = Elemento(root, "dhResp");
    r.Status = Elemento(root, "cStat");
    r.Motivo = Elemento(root, "xMotivo");
    r.TipoGTIN = Elemento(root, "tpGTIN");
    r.Descricao = Elemento(root, "xProd");
    r.NCM = Elemento(root, "NCM");
    r.CEST = Elemento(root, "CEST");
    if (r.Status.isEmpty()) throw platform::Exception(QStringLiteral("Resposta do GTIN sem status!"));
    return r;
}

TGTINConsulta ConsultaGTINRegistro(const QString& gtin)
{
    const QString internet = QStringLiteral("internet.ini");
    const QString url = IniLoadString(internet, QStringLiteral("gtin"), QStringLiteral("url"),
                                      QStringLiteral("https://dfe-servico.svrs.rs.gov.br/ws/ccgConsGTIN/ccgConsGTIN.asmx"));
    if (!url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        throw platform::Exception(QStringLiteral("O endereço da consulta do GTIN precisa ser HTTPS: ") + url);
    platform::TDFeSSL ssl;
    // the company's certificate settings
    const QString cert = CaseEmpresa().GetCertFileName();
    const QString pfx = IniLoadString(cert, QStringLiteral("certificado"), QStringLiteral("ArquivoPFX"), QString());
    if (!pfx.isEmpty() && QFileInfo::exists(pfx)) ssl.SetArquivoPFX(pfx);
    ssl.SetSenha(IniLoadSecretText(cert, QStringLiteral("certificado"), QStringLiteral("Senha")));
    ssl.SetUseCertificateHTTP(true);
    ssl.SetCABundle(IniLoadString(internet, QStringLiteral("gtin"), QStringLiteral("cabundle"), QString()));
    ssl.SetProxyHost(IniLoadString(internet, QStringLiteral("proxy"), QStringLiteral("host"), QString()));
    ssl.SetProxyPort(IniLoadString(internet, QStringLiteral("proxy"), QStringLiteral("port"), QString()));
    ssl.SetProxyUser(IniLoadString(internet, QStringLiteral("proxy"), QStringLiteral("user"), QString()));
    ssl.SetProxyPass(IniLoadSecretText(internet, QStringLiteral("proxy"), QStringLiteral("pass")));
    bool ok = false;
    const int timeout = IniLoadString(internet, QStringLiteral("conexao"), QStringLiteral("timeout"), QStringLiteral("15"))
                            .toInt(&ok);
    ssl.SetTimeOut((ok && timeout > 0 ? timeout : 15) * 1000);
    ssl.CarregarCertificado();
    const QString envelope =
        QStringLiteral("<soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body>"
                       "<ccgConsGTIN xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/ccgConsGtin\"><nfeDadosMsg>"
                       "<consGTIN versao=\"1.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><GTIN>") +
        gtin.toHtmlEscaped() +
        QStringLiteral("</GTIN></consGTIN></nfeDadosMsg></ccgConsGTIN></soap12:Body></soap12:Envelope>");
    const QString resposta =
        ssl.Enviar(envelope, url, QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/ccgConsGtin/ccgConsGTIN"));
    return LerRespostaGTIN(resposta.toUtf8());
}

// ---------------------------------------------------------------------------------------------

void TCaseProduto::AcaoConsultas()
{
    traced([&] {
        TOvFormButtons janela;
        janela.Start(QStringLiteral("CONSULTAS DOS PRODUTOS"), 350);
        const std::pair<const char*, const char*> botoes[] = {
            {"btHist", " HISTÓRICO DO ESTOQUE"},
            {"btSeri", " CONSULTAR SERIAIS"},
            {"btCate", " SAÍDA POR CATEGORIA"},
            {"btApur", " APURAÇÃO DE ESTOQUE"},
            {"btHisC", " HISTÓRICO DE COMPRAS"},
            {"btProC", " PRODUTOS ADQUIRIDOS NA COMPRA"},
            {"btMens", " VENDAS MENSAIS"},
            {"btSemV", " PRODUTOS SEM VENDAS HÁ \"N\" DIAS"},
            {"btTota", " TOTAL DO ESTOQUE"},
        };
        for (const auto& [nome, titulo] : botoes)
            janela.AddButton(QString::fromLatin1(nome), QString::fromUtf8(titulo), 0);
        QString escolha;
        janela.Execute(escolha);
        janela.Finish();
        if (escolha == QLatin1String("btHist")) OpenModule(QStringLiteral("HISTORICO"));
        else if (escolha == QLatin1String("btSeri")) OpenModule(QStringLiteral("SERIAL"));
        else if (escolha == QLatin1String("btCate")) ConsultaEstoqueCategoria();
        else if (escolha == QLatin1String("btApur")) ApuraPeriodo();
        else if (escolha == QLatin1String("btHisC")) OpenModule(QStringLiteral("COMPRAHISTORICO"));
        else if (escolha == QLatin1String("btProC")) TFormSelecionaProdutosCompra().Execute(*this);
        else if (escolha == QLatin1String("btMens")) AcaoConsultaVendasMes();
        else if (escolha == QLatin1String("btSemV")) AcaoProdutosSemVendas();
        else if (escolha == QLatin1String("btTota")) AcaoTotalEstoque();
    });
}

void TCaseProduto::ConsultaEstoqueCategoria()
{
    traced([&] {
        if (GetKeyValue().isEmpty()) {
            DialogError(QStringLiteral("Nenhum produto selecionado, faça uma pesquisa antes!"));
            return;
        }
        TFormConsultaEstoqueCategoria::Execute(*this);
    });
}

void TCaseProduto::ApuraPeriodo()
{
    traced([&] {
        if (GetKeyValue().isEmpty()) {
            DialogError(QStringLiteral("Nenhum produto selecionado, faça uma pesquisa antes!"));
            return;
        }
        TFormApuraEstoque::Execute(*this);
    });
}

void TCaseProduto::AcaoProdutosSemVendas()
{
    traced([&] {
        int dias = 0;
        if (!DialogInputInteger(QStringLiteral("Consultar Produtos sem Vendas"),
                                QStringLiteral("Sem movimento nos últimos X dias:"), 0, dias))
            return;
        OpenDataset(QStringLiteral("WHERE PRO_UUID NOT IN (") + QStringLiteral(" SELECT PRO_UUID FROM PRODUTOESTOQUE") +
                    QStringLiteral(" WHERE (PRE_DATA >= CURRENT_DATE-") + QString::number(dias) + QStringLiteral(")") +
                    QStringLiteral(" AND (PRE_TIPO = ") + DBQuotedStr(QStringLiteral("itemVenda")) +
                    QStringLiteral(" OR PRE_TIPO = ") + DBQuotedStr(QStringLiteral("itemOrdemServico")) +
                    QStringLiteral(" OR PRE_TIPO = ") + DBQuotedStr(QStringLiteral("itemLocacao")) + QStringLiteral("))"));
    });
}

void TCaseProduto::AcaoTotalEstoque()
{
    traced([&] {
        QString g;
        if (!DialogInputComboLookup(QStringLiteral("Total do Estoque"), QStringLiteral("Totalizar por:"),
                                    QStringLiteral("PRO_CATEGORIA"),
                                    QStringLiteral("CATEGORIA;SETOR;FABRICANTE"),
                                    QStringLiteral("PRO_CATEGORIA;PRO_SETOR;PRO_FABRICANTE"), g) ||
            g.isEmpty())
            return;
        // only the three grouping columns reach the statement
        if (g != QLatin1String("PRO_CATEGORIA") && g != QLatin1String("PRO_SETOR") && g != QLatin1String("PRO_FABRICANTE"))
            return;
        auto c = CaseTemporario(Manager, QStringLiteral("Totalização de Estoque"), QStringLiteral("TOTESTOQUE"),
                                QStringLiteral("PRODUTO"));
        QString sql = QStringLiteral("SELECT COALESCE(") + g + QStringLiteral(", ") + DBQuotedStr(QStringLiteral("NÃO TEM")) +
                      QStringLiteral(") AS ") + g + QStringLiteral(", SUM(PRO_EST_ATUAL) AS ESTOQUE") +
                      QStringLiteral(", SUM(PRO_EST_ATUAL * PRO_VAL_CUSTO) AS CUSTO");
        for (int n = 1; n <= 5; ++n)
            sql += QStringLiteral(", SUM(PRO_EST_ATUAL * PRO_VAL_VENDA%1) AS VENDA%1").arg(n);
        sql += QStringLiteral(" FROM PRODUTO  GROUP BY 1 ORDER BY 1");
        TCaseEmpresa& empresa = CaseEmpresa();
        empresa.Start();
        c->SQL = empresa.GetSQLCompartilha(sql, empresa.GetSQLExtraCompartilha(this),
                                           empresa.GetNivelRequeridoCompartilha(this), QStringLiteral("PRODUTO"));
        const QString titulo = g == QLatin1String("PRO_SETOR")        ? QStringLiteral("SETOR")
                               : g == QLatin1String("PRO_FABRICANTE") ? QStringLiteral("FABRICANTE")
                                                                      : QStringLiteral("CATEGORIA");
        Campo(*c, g, titulo, TCaseFieldType::cftText, false);
        Campo(*c, QStringLiteral("ESTOQUE"), QStringLiteral("ESTOQUE"), TCaseFieldType::cftNumeric, false,
              QStringLiteral("SUM(PRO_EST_ATUAL)"));
        Campo(*c, QStringLiteral("CUSTO"), QStringLiteral("CUSTO"), TCaseFieldType::cftNumeric, true,
              QStringLiteral("SUM(PRO_EST_ATUAL * PRO_VAL_CUSTO)"));
        for (int n = 1; n <= 5; ++n)
            Campo(*c, QStringLiteral("VENDA%1").arg(n), QStringLiteral("VALOR %1").arg(n), TCaseFieldType::cftNumeric,
                  true, QStringLiteral("SUM(PRO_EST_ATUAL * PRO_VAL_VENDA%1)").arg(n));
        MostraCase(std::move(c));
    });
}

void TCaseProduto::AcaoConsultaVendasMes()
{
    traced([&] {
        const QString chave = GetKeyValue();
        if (chave.isEmpty()) {
            DialogError(QStringLiteral("Nenhum produto selecionado, faça uma pesquisa antes!"));
            return;
        }
        QString tipo;
        if (!DialogInputCombo(QStringLiteral("Consultar Vendas Mês a Mês"), QStringLiteral("Tipo de consulta:"),
                              QStringLiteral("POR QTDE"), QStringLiteral("POR QTDE\r\nPOR VALOR VENDIDO"), tipo, false))
            return;
        const bool valor = tipo == QLatin1String("POR VALOR VENDIDO");
        auto c = CaseTemporario(Manager, QStringLiteral("Venda Mensal do Produto ") + GetValueStr(QStringLiteral("PRO_DESCRICAO")),
                                QStringLiteral("SP_PRODUTO_VENDASMES"), QStringLiteral("SP_PRODUTO_VENDASMES"));
        c->SQL = QStringLiteral("SELECT * FROM SP_PRODUTO_VENDASMES(") + DBQuotedStr(chave) + QStringLiteral(", ") +
                 DBQuotedStr(valor ? QStringLiteral("itemValor") : QStringLiteral("itemQtde")) + QLatin1Char(')');
        const std::pair<const char*, const char*> colunas[] = {
            {"VANO", "ANO"}, {"VJAN", "JAN"}, {"VFEV", "FEV"}, {"VMAR", "MAR"}, {"VABR", "ABR"},
            {"VMAI", "MAI"}, {"VJUN", "JUN"}, {"VJUL", "JUL"}, {"VAGO", "AGO"}, {"VSET", "SET"},
            {"VOUT", "OUT"}, {"VNOV", "NOV"}, {"VDEZ", "DEZ"}, {"VTOT", "TOTAL"}};
        for (const auto& [nome, titulo] : colunas)
            Campo(*c, QString::fromLatin1(nome), QString::fromLatin1(titulo), TCaseFieldType::cftNumeric,
                  valor && qstrcmp(nome, "VANO") != 0);
        MostraCase(std::move(c));
    });
}

void TCaseProduto::AcertarEstoqueRapido()
{
    traced([&] {
        if (ProdutoServices().BlockedModule(QStringLiteral("{PRODUTOACERTO};{PRODUTOACERTO-ADD}"), true)) return;
        QString motivo;
        if (!DialogInputString(QStringLiteral("Acertar Estoque"), QStringLiteral("Informe o motivo"), QString(), motivo))
            return;
        double novo = 0;
        if (!DialogInputFloat(QStringLiteral("Acertar Estoque"), QStringLiteral("Informe o novo estoque"), novo,
                              GetValueFloat(QStringLiteral("PRO_EST_ATUAL")), 2))
            return;
        if (!DialogQuestion(QStringLiteral("É necessário salvar o cadastro deste produto para finalizar o acerto, deseja "
                                           "prosseguir?")))
            return;
        DataObject()->Post();
        const QString chave = GetKeyValue();
        const double d = novo - GetValueFloat(QStringLiteral("PRO_EST_ATUAL"));
        TCaseProdutoAcerto& acerto = CaseProdutoAcerto();
        acerto.Start();
        acerto.OpenDataset(QStringLiteral("WHERE PRO_UUID = ") + DBQuotedStr(chave));
        if (acerto.DataObject()->Append()) {
            acerto.SetDefaultValues();
            acerto.SetValueStr(QStringLiteral("PRO_UUID"), chave);
            acerto.SetValueStr(QStringLiteral("EMP_UUID"), GetValueStr(QStringLiteral("EMP_UUID")));
            acerto.SetValueStr(QStringLiteral("PRA_HISTORICO"), motivo);
            if (d >= 0) acerto.SetValueFloat(QStringLiteral("PRA_ENTRADA"), d);
            else acerto.SetValueFloat(QStringLiteral("PRA_SAIDA"), -d);
            acerto.SetValueFloat(QStringLiteral("PRA_CUSTO"), GetValueFloat(QStringLiteral("PRO_VAL_CUSTO")));
            acerto.DataObject()->Post();
        }
        DataObject()->RefreshRow();
        DataObject()->Edit();
    });
}

void TCaseProduto::CapturaGtinSefaz(const QString& codigo)
{
    traced([&] {
        QString termo;
        if (!DialogInputString(QStringLiteral("Consultar GTIN na Internet"), QStringLiteral("Informe o GTIN para consultar"),
                               codigo, termo))
            return;
        termo = TextKeepChars(termo, QStringLiteral("0123456789")).trimmed();
        if (termo.isEmpty()) return;
        if (termo.size() != 8 && termo.size() != 12 && termo.size() != 13 && termo.size() != 14) {
            DialogError(QStringLiteral("O valor ") + termo + QStringLiteral(" não parece ser um GTIN válido!") + kCRLF +
                        QStringLiteral("Códigos GTIN tem 8, 12, 13 ou 14 dígitos!"));
            return;
        }
        TCaseEmpresa& empresa = CaseEmpresa();
        empresa.Start();
        empresa.OpenLogged();
        const QString cnpj = TextKeepChars(empresa.GetValueStr(QStringLiteral("EMP_DOCCNPJ")), QStringLiteral("0123456789"));
        QDir().mkpath(FileDirUpExe(1) + QStringLiteral("FISCAL/") + cnpj + QStringLiteral("/GTIN/"));
        const TGTINConsulta r = ProdutoServices().ConsultaGTIN(termo);
        const QString resultado = QStringLiteral("Resultado da consulta ao GTIN ") + termo + kCRLF + kCRLF +
                                  QStringLiteral("Retorno: ") + r.DataHora + kCRLF + QStringLiteral("Status: ") +
                                  r.Status + kCRLF + QStringLiteral("Motivo: ") + r.Motivo + kCRLF +
                                  QStringLiteral("Tipo GTIN: ") + r.TipoGTIN + kCRLF + QStringLiteral("Produto: ") +
                                  r.Descricao + kCRLF + QStringLiteral("NCM: ") + r.NCM + kCRLF +
                                  QStringLiteral("CEST: ") + r.CEST;
        if (r.Status != QLatin1String("9490")) {
            DialogError(resultado);
            return;
        }
        if (!DialogQuestion(QStringLiteral("Deseja capturar os dados para o cadastro do produto?") + kCRLF +
                            QStringLiteral("Os dados do produto serão sobrescritos caso confirme!") + kCRLF + kCRLF +
                            resultado))
            return;
        SetValueStr(QStringLiteral("PRO_CODBARRAS"), termo);
        SetValueStr(QStringLiteral("PRO_DESCRICAO"), r.Descricao);
        SetValueStr(QStringLiteral("PRO_FIS_NCM"), r.NCM);
        SetValueStr(QStringLiteral("PRO_FIS_CEST"), TextPad(r.CEST, 7, TextPadLeft, QStringLiteral("0")));
        const QString chave = GetValueStr(QStringLiteral("PRO_UUID"));
        TCaseProdutoGTIN& gtins = CaseProdutoGTIN();
        gtins.Start();
        gtins.OpenDataset(QStringLiteral("WHERE PRO_UUID = ") + DBQuotedStr(chave));
        bool existe = false;
        if (platform::data::TDataSet* rows = gtins.DataObject()->ReadDataset())
            for (rows->First(); !rows->Eof() && !existe; rows->Next())
                existe = gtins.GetValueStr(QStringLiteral("PRG_GTINCOM")) == termo;
        if (existe) return;
        TCaseProdutoGTIN& sub = *CaseGTIN;
        sub.Start();
        sub.OpenDataset(QStringLiteral("WHERE PRO_UUID = ") + DBQuotedStr(chave));
        if (!sub.DataObject()->Append()) return;
        sub.SetDefaultValues();
        const QString unidade = GetValueStr(QStringLiteral("PRO_UNIDADE")).isEmpty()
                                    ? QStringLiteral("UN")
                                    : GetValueStr(QStringLiteral("PRO_UNIDADE"));
        sub.SetValueStr(QStringLiteral("PRO_UUID"), chave);
        sub.SetValueDT(QStringLiteral("PRG_DATA"), QDateTime::currentDateTime());
        sub.SetValueStr(QStringLiteral("PRG_GTINCOM"), termo);
        sub.SetValueStr(QStringLiteral("PRG_GTINTRIB"), termo);
        sub.SetValueStr(QStringLiteral("PRG_UNIDADECOM"), unidade);
        sub.SetValueStr(QStringLiteral("PRG_UNIDADETRIB"), unidade);
        sub.SetValueFloat(QStringLiteral("PRG_CONVERTEQTRIB"), 1);
        sub.DataObject()->Post();
        InputHolder().DisableCancel(true);
    });
}

} // namespace ordavo
