// The actions of the counter window: the table, the dispatcher (gate, permission, routine) and
// the routines that do not change the sale's content. Functions of modules that are not part of
// the counter yet reach the one seam that says so.
#include "business/screens/pos/formPDV.h"
#include "business/screens/pos/formPDVComandas.h"

#include "business/entities/sales/uniDataPDV.h"
#include "business/entities/sales/uniDataPDVLog.h"
#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/sales/uniDataVendaItem.h"
#include "business/screens/dialogs/uniForms.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "case/libCaseData.h"
#include "core/libinifile.h"
#include "core/uniSegmentos.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"
#include "ui/libInterface.h"

#include <QScrollArea>
#include <algorithm>

namespace ordavo {

using platform::traced;

namespace {

const QString kPDVIni = QStringLiteral("pdv.ini");

void Indisponivel(const QString& funcao)
{
    PDVTelaServices().Indisponivel(funcao);
}

static_assert(int(TOvThemeColor::tcAzulAlice) == 16 && int(TOvThemeColor::tcCardo) == 35 &&
              int(TOvThemeColor::tcCastanhoAvermelhado) == 39 && int(TOvThemeColor::tcIris) == 57 &&
              int(TOvThemeColor::tcMilho) == 63 && int(TOvThemeColor::tcPessego) == 66 &&
              int(TOvThemeColor::tcVerdeFluorescente) == 73);

} // namespace

void TfrPDV::AcaoInicia()
{
    Acoes.clear();
    auto add = [this](const char* nome, const QString& titulo, const char* atalho, int autorizacao, int grupo, int cor,
                      int icone, const char* permissao) {
        auto a = std::make_unique<TPDVAcao>();
        a->Nome = QString::fromLatin1(nome);
        a->Titulo = titulo;
        a->Atalho = QString::fromLatin1(atalho);
        a->Autorizacao = autorizacao;
        a->Grupo = grupo;
        a->Cor = cor;
        a->Icone = icone;
        a->Permissao = QString::fromLatin1(permissao);
        Acoes.push_back(std::move(a));
    };
    add("BTMAIS", QStringLiteral("+"), "+", 0, 0, 16, 140, "{PDV-ACAO-MAIS}");
    add("BTMENOS", QStringLiteral("-"), "-", 0, 0, 16, 140, "{PDV-ACAO-MENOS}");
    add("BTFUNCOES", QStringLiteral("FUNÇÕES"), "F", 2, 3, 66, 124, "{PDV-ACAO-FUNCOES}");
    add("BTRETAGUARDA", QStringLiteral("RETAGUARDA"), "B", 2, 2, 66, 131, "{PDV-ACAO-RETAGUARDA}");
    add("BTAJUSTAR", QStringLiteral("AJUSTAR"), "Q", 2, 2, 66, 115, "");
    add("BTKIT", QStringLiteral("ADICIONAR\r\nKIT"), "K", 0, 1, 63, 127, "{PDV-ACAO-KIT}");
    add("BTAGRUPA", QStringLiteral("AGRUPAR\r\nPRODUTOS"), "H", 0, 2, 63, 114, "{PDV-ACAO-AGRUPAR}");
    add("BTALTERAPRODUTO", QStringLiteral("ALTERA\r\nPRODUTO"), "A", 0, 1, 63, 116, "{PDV-ACAO-ALTERAPRODUTO}");
    add("BTALTERACOMANDA", QStringLiteral("ALTERA\r\nCOMANDA"), "T", 0, 1, 63, 116, "{PDV-ACAO-ALTERACOMANDA}");
    if (seg_atual() == TGestaoSegmento::gsPizzaria)
        add("BTPIZZA", QStringLiteral("MONTAR\r\nPIZZA"), "F9", 0, 1, 63, 128, "{PDV-ACAO-PIZZA}");
    add("BTTRANSFERE", QStringLiteral("TRANSFERIR PRODUTO\r\nDE COMANDA"), "F12", 0, 2, 63, 134, "{PDV-ACAO-TRANSFERE}");
    add("BTORCAMENTO", QStringLiteral("PUXAR\r\nORÇAMENTO"), "P", 1, 2, 73, 134, "{PDV-ACAO-PUXAORCAMENTO}");
    add("BTABRECOMANDA", QStringLiteral("ABRE\r\nCOMANDA"), "Z", 1, 1, 73, 113, "{PDV-ACAO-ABRECOMANDA}");
    add("BTCANCELA", QStringLiteral("CANCELAR"), "N", 0, 1, 73, 118, "{PDV-ACAO-CANCELA}");
    add("BTCLIENTE", QStringLiteral("CLIENTE"), "I", 0, 1, 73, 119, "{PDV-ACAO-CLIENTE}");
    add("BTPRECO", QStringLiteral("CONSULTAR\r\nPREÇO"), "R", 0, 1, 73, 130, "{PDV-ACAO-PRECO}");
    add("BTFUNCIONARIO", QStringLiteral("FUNCIONÁRIO"), "U", 0, 2, 73, 125, "{PDV-ACAO-FUNCIONARIO}");
    add("BTGAVETA", QStringLiteral("GAVETA"), "G", 1, 2, 73, 126, "{PDV-ACAO-GAVETA}");
    add("BTCOMANDAS", QStringLiteral("GERENCIAR\r\nCOMANDAS"), "O", 1, 2, 73, 120, "{PDV-ACAO-GERCOMANDAS}");
    add("BTIMPRIME", QStringLiteral("IMPRIMIR"), "J", 2, 1, 73, 129, "{PDV-ACAO-IMPRIMIR}");
    add("BTTEF", QStringLiteral("INTEGRAÇÃO\r\nTEF"), "E", 2, 2, 35, 133, "{PDV-ACAO-TEF}");
    add("BTABERTURA", QStringLiteral("ABRE/FECHA\r\nPDV"), "V", 2, 2, 35, 112, "{PDV-ACAO-ABREPDV}");
    add("BTFINANCEIRO", QStringLiteral("FINANCEIRO"), "M", 2, 2, 35, 122, "{PDV-ACAO-FINANCEIRO}");
    add("BTBLOQUEIO", QStringLiteral("BLOQUEAR\r\nDESBLOQUEAR"), "W", 2, 2, 35, 117, "{PDV-ACAO-BLOQUEIO}");
    add("BTENTREGA", QStringLiteral("ENTREGAS"), "F4", 2, 2, 35, 121, "{PDV-ACAO-ENTREGA}");
    add("BTNFE", QStringLiteral("NOTA\r\nELETRÔNICA"), "F6", 1, 2, 57, 123, "{PDV-ACAO-NFE}");
    add("BTFECHAVENDA", QStringLiteral("FECHA\r\nVENDA"), "D", 0, 1, 39, 135, "{PDV-ACAO-FECHAVENDA}");
    add("BTSAIR", QStringLiteral("SAIR DO\r\nSISTEMA"), "ALT+S", 2, 2, 39, 132, "");
    add("BTVOLTAR", QStringLiteral("VOLTAR"), "L", 2, 4, 39, 136, "");
}

void TfrPDV::AcaoFinaliza()
{
    Acoes.clear();
}

TPDVAcao* TfrPDV::AcaoFind(const QString& nome) const
{
    const QString procura = nome.toUpper();
    for (const auto& a : Acoes)
        if (a->Nome.toUpper() == procura) return a.get();
    return nullptr;
}

void TfrPDV::AcaoExecuta(const QString& nome)
{
    traced([&] {
        TPDVAcao* a = AcaoFind(nome);
        if (!a) return;
        if (a->Autorizacao != 2 && !AcaoAutorizada(a->Autorizacao == 0)) return;
        if (!a->Permissao.isEmpty() && PDVServices().BlockedModule(a->Permissao, true)) return;
        const QString n = a->Nome;
        TCaseVendaItem& itens = *CaseVenda().VendaItem;
        if (n == QLatin1String("BTMAIS") || n == QLatin1String("BTMENOS")) {
            const bool mais = n == QLatin1String("BTMAIS");
            // the quantity, the sale's totals and the till log line: one transaction
            CaseVenda().Acao([&] {
                itens.SomaQtdeProduto(mais ? 1 : -1);
                // the item dataset is read again, on the same item
                const QString chave = TemLinha(itens) ? itens.GetKeyValue() : QString();
                itens.OpenDataset(QStringLiteral("WHERE VENDAITEM.VEN_UUID = ") + DBQuotedStr(CaseVenda().GetKeyValue()));
                if (!chave.isEmpty() && itens.DataObject())
                    itens.DataObject()->ReadDataset()->Locate(QStringLiteral("VEI_UUID"), chave);
                CasePDVLog().LancaLogAtual(mais ? QStringLiteral("SOMOU +1 NA QUANTIDADE, [PRODUTO]")
                                                : QStringLiteral("SUBTRAIU -1 NA QUANTIDADE, [PRODUTO]"));
            });
            AtualizaPanels();
        } else if (n == QLatin1String("BTFUNCOES")) {
            BotaoPendente = QStringLiteral("[FUNÇÃO]");
            tmBotao->start();
        } else if (n == QLatin1String("BTVOLTAR")) {
            BotaoPendente.clear();
            tmBotao->start();
        } else if (n == QLatin1String("BTRETAGUARDA")) AcaoRetaguarda();
        else if (n == QLatin1String("BTAJUSTAR")) AcaoAjustar();
        else if (n == QLatin1String("BTKIT")) AcaoKit();
        else if (n == QLatin1String("BTAGRUPA")) AcaoAgrupar();
        else if (n == QLatin1String("BTALTERAPRODUTO")) AcaoAlteraProduto();
        else if (n == QLatin1String("BTALTERACOMANDA")) AcaoAlteraComanda();
        else if (n == QLatin1String("BTPIZZA")) Indisponivel(QStringLiteral("Montar pizza"));
        else if (n == QLatin1String("BTTRANSFERE")) AcaoTransferir();
        else if (n == QLatin1String("BTORCAMENTO")) AcaoPuxaOrcamento();
        else if (n == QLatin1String("BTABRECOMANDA")) AcaoAbreComanda();
        else if (n == QLatin1String("BTCANCELA")) AcaoCancelar();
        else if (n == QLatin1String("BTCLIENTE")) AcaoCliente();
        else if (n == QLatin1String("BTPRECO")) AcaoPreco();
        else if (n == QLatin1String("BTFUNCIONARIO")) AcaoFuncionario();
        else if (n == QLatin1String("BTGAVETA")) AcaoGaveta();
        else if (n == QLatin1String("BTCOMANDAS")) AcaoGerenciaComandas();
        else if (n == QLatin1String("BTIMPRIME")) AcaoImprimir();
        else if (n == QLatin1String("BTTEF")) AcaoTEF();
        else if (n == QLatin1String("BTABERTURA")) AcaoAbrePDV();
        else if (n == QLatin1String("BTFINANCEIRO")) AcaoFinanceiro();
        else if (n == QLatin1String("BTBLOQUEIO")) AcaoBloqueio();
        else if (n == QLatin1String("BTENTREGA")) AcaoEntregas();
        else if (n == QLatin1String("BTNFE")) AcaoNFe();
        else if (n == QLatin1String("BTFECHAVENDA")) AcaoFechaVenda();
        else if (n == QLatin1String("BTSAIR")) AcaoSair();
    });
}

void TfrPDV::AcaoRetaguarda()
{
    const int comanda = CaseVenda().GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA"));
    PDVTelaServices().Retaguarda();
    AcaoAutorizada(false);
    CaseVenda().OpenComanda(comanda);
    if (TemLinha(*CaseVenda().VendaItem)) CaseVenda().VendaItem->DataObject()->ReadDataset()->Last();
    AtualizaPanels();
    AjustaInterface();
}

void TfrPDV::AcaoAlteraProduto()
{
    TCaseVendaItem& itens = *CaseVenda().VendaItem;
    if (!TemLinha(itens)) {
        DialogError(QStringLiteral("Nenhum produto para alterar!"));
        return;
    }
    if (!AcaoAutorizada(true)) return;
    CasePDVLog().LancaLogAtual(QStringLiteral("ALTERAÇÃO DO [PRODUTO]"));
    TCaseVenda& venda = CaseVenda();
    venda.DataObject()->Edit();
    itens.ExecuteEdit();
    if (venda.DataObject()->ReadDataset()->State() != platform::data::TDataSetState::dsBrowse)
        venda.DataObject()->Post();
    CasePDVLog().LancaLogAtual(QStringLiteral("PÓS ALTERAÇÃO DO [PRODUTO]"));
    AtualizaPanels();
}

void TfrPDV::AcaoAlteraComanda()
{
    if (!AcaoAutorizada(true)) return;
    CasePDVLog().LancaLogAtual(QStringLiteral("ALTERAR COMANDA"));
    TCaseVenda& venda = CaseVenda();
    const int comanda = venda.GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA"));
    const bool antes = venda.NaoImprimir;
    venda.NaoImprimir = true;
    try {
        venda.ExecuteEdit();
    } catch (...) {
        venda.NaoImprimir = antes;
        throw;
    }
    venda.NaoImprimir = antes;
    CasePDVLog().LancaLogAtual(QStringLiteral("PÓS ALTERAÇÃO DA COMANDA"));
    AbreComanda(comanda, false);
}

void TfrPDV::AcaoAbreComanda()
{
    TFormPedeNumero pede;
    if (!pede.Execute()) {
        DialogWarning(QStringLiteral("Operação cancelada!"));
        return;
    }
    CasePDVLog().LancaLogAtual(QStringLiteral("ABRIR COMANDA ") + QString::number(pede.Numero));
    AbreComanda(pede.Numero, true);
}

void TfrPDV::AcaoCliente()
{
    Indisponivel(QStringLiteral("A consulta de clientes"));
}

void TfrPDV::AcaoFuncionario()
{
    Indisponivel(QStringLiteral("A consulta de funcionários"));
}

void TfrPDV::AcaoPreco()
{
    Indisponivel(QStringLiteral("A consulta de preços"));
}

void TfrPDV::AcaoFinanceiro()
{
    const QString modo = GetConfigValue(QStringLiteral("cfgPDVCaixaPagamento"));
    if (modo == QLatin1String("itemCaixa") || modo == QLatin1String("itemPagamento"))
        Indisponivel(QStringLiteral("O financeiro"));
}

void TfrPDV::AcaoGaveta()
{
    if (CasePDV().OpenLogado()) CasePDV().Gaveta();
    else
        DialogError(QStringLiteral(
            "Não foi possível localizar um pdv aberto para o usuário logado para manipular a gaveta!"));
}

void TfrPDV::AcaoGerenciaComandas()
{
    if (!AcaoAutorizada(false)) return;
    TfrPDVComandas comandas(this);
    comandas.exec();
    AtualizaPanels();
}

void TfrPDV::AcaoNFe()
{
    Indisponivel(QStringLiteral("A lista de notas eletrônicas"));
}

void TfrPDV::AcaoAbrePDV()
{
    TCasePDV& pdv = CasePDV();
    pdv.Start();
    pdv.OpenDataset();
    pdv.ExecuteView();
    AcaoAutorizada(false);
    AtualizaPanels();
}

void TfrPDV::AcaoBloqueio()
{
    TCasePDV& pdv = CasePDV();
    if (!pdv.OpenLogado()) {
        DialogError(QStringLiteral(
            "Não foi possível localizar um pdv aberto para o usuário logado para bloquear ou desbloquear!"));
        return;
    }
    if (!pdv.UsuarioAutorizado(false)) {
        DialogError(QStringLiteral("O caixa deste usuário não está aberto!"));
        return;
    }
    // the gate may have moved the shift case: the logged shift is the one to change
    if (!pdv.OpenLogado()) return;
    pdv.DataObject()->Edit();
    if (pdv.GetValueInteger(QStringLiteral("PDV_BLOQUEADO")) != 0) {
        pdv.SetValueInteger(QStringLiteral("PDV_BLOQUEADO"), 0);
        Estado = QStringLiteral("itemLivre");
    } else {
        pdv.SetValueInteger(QStringLiteral("PDV_BLOQUEADO"), 1);
        Estado = QStringLiteral("itemBloqueado");
    }
    pdv.DataObject()->Post();
    AtualizaPanels();
}

void TfrPDV::AcaoEntregas()
{
    Indisponivel(QStringLiteral("A consulta de entregas"));
}

void TfrPDV::AcaoTEF()
{
    TOvFormButtons botoes;
    botoes.Start(QStringLiteral("INTEGRAÇÃO TEF"), 300);
    botoes.AddButton(QStringLiteral("btCancela"), QStringLiteral(" CANCELAR TRANSAÇÃO"), 10);
    botoes.AddButton(QStringLiteral("btViaLoja"), QStringLiteral(" IMPRIMIR VIA DA LOJA"), 22);
    botoes.AddButton(QStringLiteral("btViaCliente"), QStringLiteral(" IMPRIMIR VIA DO CLIENTE"), 22);
    botoes.AddButton(QStringLiteral("btConfigura"), QStringLiteral(" CONFIGURAR"), 12);
    botoes.AddButton(QStringLiteral("btTestar"), QStringLiteral(" TESTAR"), 12);
    botoes.AddButton(QStringLiteral("btPinpad"), QStringLiteral(" VERIFICAR PINPAD"), 12);
    botoes.AddButton(QStringLiteral("btAdm"), QStringLiteral(" MENU ADMINISTRATIVO"), 12);
    QString escolha;
    botoes.Execute(escolha);
    botoes.Finish();
    if (escolha.isEmpty()) return;
    // no card-payment integration can be configured yet: every operation but the set-up is refused
    if (escolha != QLatin1String("btConfigura")) {
        DialogError(QStringLiteral("O PDV não está integrado a nenhum TEF ou pinpad!"));
        return;
    }
    if (PDVServices().BlockedModule(QStringLiteral("{TEF-CONFIGURA}"), true)) return;
    Indisponivel(QStringLiteral("A configuração do TEF"));
}

void TfrPDV::AcaoSair()
{
    close();
}

void TfrPDV::AcaoAjustar()
{
    int largura = 0, altura = 0, fonte = 0;
    const QString titulo = QStringLiteral("Ajustar Botões");
    if (!DialogInputInteger(titulo, QStringLiteral("Largura (padrão 120)"), LarguraBotao, largura)) return;
    if (!DialogInputInteger(titulo, QStringLiteral("Altura (padrão 70)"), AlturaBotao, altura)) return;
    if (!DialogInputInteger(titulo, QStringLiteral("Fonte - 1=pequena/2=média/3=grande (padrão 3)"), FonteBotao, fonte))
        return;
    AlturaBotao = std::clamp(altura, 10, 300);
    LarguraBotao = std::clamp(largura, 10, 500);
    FonteBotao = std::clamp(fonte, 1, 3);
    IniSaveInteger(kPDVIni, QStringLiteral("interface"), QStringLiteral("altura_botao"), AlturaBotao);
    IniSaveInteger(kPDVIni, QStringLiteral("interface"), QStringLiteral("largura_botao"), LarguraBotao);
    IniSaveInteger(kPDVIni, QStringLiteral("interface"), QStringLiteral("fonte_botao"), FonteBotao);
    ColunasBotoes = std::max(1, sbBotoes->width() / LarguraBotao);
    AjustaBotoes(QString());
}

} // namespace ordavo
