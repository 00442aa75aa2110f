// How products reach the comanda on the counter window: the code box (InterpretaCodigo), the
// adding of one item with its options (AdicionaProduto), the touch panel of action, category and
// product buttons, and the keyboard shortcuts of the actions ("atalhospdv.ini").
#include "business/screens/pos/formPDV.h"

#include "business/entities/people/uniDataPessoa.h"
#include "business/entities/products/uniDataProduto.h"
#include "business/entities/products/uniDataProdutoGTIN.h"
#include "business/entities/sales/uniDataPDV.h"
#include "business/entities/sales/uniDataPDVLog.h"
#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/sales/uniDataVendaItem.h"
#include "business/reports/libReport.h"
#include "case/libCaseData.h"
#include "case/libCaseManager.h"
#include "core/libDBQuery.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libDBManager.h"
#include "core/libfiles.h"
#include "core/libinifile.h"
#include "core/libtext.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/SQLQuery.h"
#include "ui/BCControls.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"
#include "ui/libInterface.h"
#include "ui/libKeyMap.h"
#include "ui/libicons.h"
#include "ui/libimages.h"

#include <QFile>
#include <QGridLayout>
#include <QIcon>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>
#include <cmath>

namespace ordavo {

using platform::Currency;
using platform::traced;

namespace {

const QString kPDVIni = QStringLiteral("pdv.ini");
const QString kAtalhos = QStringLiteral("atalhospdv.ini");
constexpr int kMaxOpcoes = 200;
const QString kDezBrancos = QString(10, u' ');

// A number of an option line: "2", "2.5" or "2,50"; false when it is none.
bool Numero(const QString& texto, double& valor)
{
    bool ok = false;
    valor = texto.trimmed().toDouble(&ok);
    if (!ok) valor = QString(texto.trimmed()).replace(u',', u'.').toDouble(&ok);
    if (!ok) valor = 0;
    return ok;
}

QString SemQuebras(QString texto)
{
    texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    texto.replace(u'\n', u' ');
    texto.replace(u'\r', u' ');
    return texto;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Options of a product

std::vector<TPDVOpcao> PDVOpcoes(const QString& texto)
{
    std::vector<TPDVOpcao> opcoes;
    const QString aparado = texto.trimmed();
    if (aparado.isEmpty()) return opcoes;
    for (const QString& linha : aparado.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        if (int(opcoes.size()) >= kMaxOpcoes) break;
        const QStringList partes = linha.split(u'|');
        TPDVOpcao o;
        o.Nome = partes.value(0);
        if (partes.size() > 1) {
            // "2", "2.5" or "2,5"; anything else adds nothing
            const QString preco = partes[1].trimmed();
            if (!Currency::TryFromString(preco, o.Preco, u'.') && !Currency::TryFromString(preco, o.Preco, u',')) o.Preco = Currency(0);
        }
        o.Codigo = partes.value(2);
        if (partes.size() > 3) {
            if (!Numero(partes[3], o.Qtde)) o.Qtde = 1;
        } else {
            o.Qtde = 0;
        }
        o.Exibicao = o.Nome;
        if (o.Preco != Currency(0)) o.Exibicao += QStringLiteral(" +") + ReportCurrencyText(o.Preco);
        opcoes.push_back(o);
    }
    return opcoes;
}

void PDVOpcoesEscolhidas(std::vector<TPDVOpcao>& opcoes, const QStringList& marcadas, QString& obs, Currency& extra)
{
    obs.clear();
    extra = Currency(0);
    if (opcoes.empty()) return;
    for (const QString& m : marcadas) {
        TPDVOpcao* escolhida = &opcoes.front();
        for (TPDVOpcao& o : opcoes)
            if (o.Exibicao == m) {
                escolhida = &o;
                break;
            }
        escolhida->Escolhida = true;
        obs += escolhida->Nome + kDezBrancos;
        extra += escolhida->Preco;
    }
    obs = obs.trimmed().replace(kDezBrancos, QStringLiteral(", "));
}

// ---------------------------------------------------------------------------------------------
// The code box

void TfrPDV::InterpretaCodigo(const QString& texto)
{
    traced([&] {
        CasePDVLog().LancaLogAtual(QStringLiteral("INTERPRETAR CÓDIGO: ") + texto);
        if (texto.startsWith(u'C') || texto.startsWith(u'c')) {
            const QString resto = texto.mid(1);
            if (!resto.trimmed().isEmpty()) {
                static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
                bool ok = false;
                const int numero = digitos.match(resto).hasMatch() ? resto.toInt(&ok) : 0;
                if (ok) {
                    AbreComanda(numero, true);
                    return;
                }
                DialogError(QStringLiteral("O valor \"") + resto + QStringLiteral("\" não é um número válido para comanda!"));
            }
        }
        if (!AcaoAutorizada(true)) return;
        TCaseVenda& venda = CaseVenda();
        TLocalizaProduto r;
        venda.BuscaProdutoComanda(texto, venda.GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA")), r);
        if (r.Mensagem == QLatin1String("X")) return;
        if (r.NaoEncontrado && GetConfigValueBool(QStringLiteral("cfgPDVAbreComandaSeNaoAcha"))) {
            QString digitos;
            for (QChar c : texto)
                if (c >= u'0' && c <= u'9') digitos += c;
            bool ok = false;
            const int numero = digitos.toInt(&ok);
            if (!digitos.trimmed().isEmpty() && ok) {
                AbreComanda(numero, true);
                return;
            }
        }
        if (!r.Mensagem.isEmpty()) {
            DialogErrorEsc(r.Mensagem);
            return;
        }
        if (r.ProdutoUUID.trimmed().isEmpty()) {
            DialogError(QStringLiteral("Ocorreu um erro desconhecido ao adicionar o produto, tente de novo!"));
            return;
        }
        AdicionaProduto(r.ProdutoUUID, r.GTINUUID, r.Valor, r.Quantidade);
        if (GetConfigValueBool(QStringLiteral("cfgPDVVoltaComandaPadrao"))) AbreComanda(ComandaPadrao, false);
    });
}

// ---------------------------------------------------------------------------------------------
// Adding one item

void TfrPDV::AdicionaProduto(const QString& produto, const QString& gtin, Currency preco, double qtde)
{
    // The grid lets go of the item dataset while the item is added, and takes it again at the end
    // in every case (AtualizaPanels binds it to the dataset of the reloaded comanda).
    grLista->SetDataSet(nullptr);
    struct TReata {
        TfrPDV* Tela;
        ~TReata()
        {
            TCaseVendaItem* itens = CaseVenda().VendaItem.get();
            if (itens && itens->DataObject()) Tela->grLista->SetDataSet(itens->DataObject()->ReadDataset());
        }
    } reata{this};
    traced([&] {
        TCaseVenda& venda = CaseVenda();
        TCaseManager* m = venda.Manager;
        const Currency unitario = preco != Currency(0) ? preco
                                             : CaseProduto().GetPrecoTabela(produto,
                                                                            venda.GetValueInteger(QStringLiteral("VEN_TABELA")));

        // The options come first: the credit asked of the customer includes what they add.
        auto consulta = m->OpenQuery(QStringLiteral("SELECT PRO_REG_OPCAO FROM PRODUTO WHERE PRO_UUID = ") +
                                     DBQuotedStr(produto));
        std::vector<TPDVOpcao> opcoes =
            PDVOpcoes(consulta && !consulta->IsEmpty() ? consulta->Fields()[0].AsString() : QString());
        consulta.reset();
        QString obs;
        Currency extra(0);
        if (!opcoes.empty()) {
            QStringList exibicao, marcadas;
            for (const TPDVOpcao& o : opcoes) exibicao << o.Exibicao;
            if (!DialogInputChecklist(QStringLiteral("Opções do Produto"), QStringLiteral("Selecione as opções:"),
                                      exibicao.join(u';'), marcadas))
                marcadas.clear();
            PDVOpcoesEscolhidas(opcoes, marcadas, obs, extra);
        }

        const Currency total = venda.GetValueCurrency(QStringLiteral("VEN_TOTAL")) +
                               Currency(qtde) * (unitario + extra);
        if (!venda.Pessoa->TemCredito(venda.GetValueStr(QStringLiteral("PES_UUID")), total)) return;

        // The till log, the item, its options and the sale's totals: one transaction.
        const QString chave = TextNewUUID(true);
        TCaseVendaItem& itens = *venda.VendaItem;
        venda.Acao([&] {
            CasePDVLog().LancaLogAtual(QStringLiteral("ADICIONANDO PRODUTO ID ") + produto + QStringLiteral(" NA COMANDA"));
            if (!itens.AdicionaProduto(produto, gtin, QString(), obs, qtde, unitario + extra, Currency(0), Currency(0),
                                       chave))
                platform::Abort(); // refused (and said so) or failed (and reported): nothing stays
            for (const TPDVOpcao& o : opcoes) {
                if (!o.Escolhida || o.Codigo.isEmpty()) continue;
                const QString sub = DBGetValueString(m->DBManager(), QStringLiteral("SELECT FIRST 1 PRO_UUID FROM PRODUTO "
                                                                                    "WHERE PRO_CODBARRAS = ") +
                                                                         DBQuotedStr(o.Codigo));
                if (sub.isEmpty()) continue;
                m->ExecuteSQL(QStringLiteral("INSERT INTO VENDAITEMSUB (VIS_UUID, VEN_UUID, VEI_UUID, PRO_UUID, "
                                             "VIS_QTDERECEITA) VALUES (") +
                              DBQuotedStr(TextNewUUID(true)) + QStringLiteral(", ") +
                              DBQuotedStr(venda.GetValueStr(QStringLiteral("VEN_UUID"))) + QStringLiteral(", ") +
                              DBQuotedStr(chave) + QStringLiteral(", ") + DBQuotedStr(sub) + QStringLiteral(", ") +
                              PDVLogNumero(o.Qtde) + u')');
            }
            if (!opcoes.empty()) {
                m->ExecuteSQL(QStringLiteral("UPDATE VENDAITEM SET VEI_UUID = VEI_UUID WHERE VEI_UUID = ") +
                              DBQuotedStr(chave));
                venda.GravaTotal(true);
            }
            venda.OpenComanda(venda.GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA")));
            if (TemLinha(itens)) itens.DataObject()->ReadDataset()->Last();
            CasePDVLog().LancaLogAtual(QStringLiteral("PRODUTO ADICIONADO, [PRODUTO]"));
        });
        AtualizaPanels();
        ImprimeCozinhaAuto(chave, produto);
    });
}

// ---------------------------------------------------------------------------------------------
// Touch panel

int PDVTamanhoIcone(int altura)
{
    if (altura < 0) return 90;
    if (altura <= 80) return 30;
    if (altura <= 150) return altura - 60;
    return 90;
}

QString PDVQuebraTexto(const QString& texto)
{
    const QStringList palavras = texto.split(u' ');
    QString resultado, linha;
    for (int i = 0; i + 1 < palavras.size(); ++i) {
        linha = linha.trimmed() + u' ' + palavras[i];
        if ((linha + u' ' + palavras[i + 1]).size() > 15) {
            resultado += u'\n' + linha;
            linha.clear();
        }
    }
    if (!linha.isEmpty()) resultado += u' ' + linha;
    const QString ultima = palavras.last();
    if ((resultado + u' ' + ultima).size() < 16) resultado += u' ' + ultima;
    else resultado += u'\n' + ultima;
    return resultado.trimmed();
}

int TfrPDV::LarguraDoBotao() const
{
    auto* grade = qobject_cast<QGridLayout*>(sbBotoesArea->layout());
    const QMargins m = grade->contentsMargins();
    const int colunas = std::max(1, ColunasBotoes);
    const int largura = sbBotoes->viewport()->width();
    return std::max(10, int(std::lround(double(largura - m.left() - m.right() - (colunas - 1) * grade->horizontalSpacing()) /
                                        colunas)));
}

void TfrPDV::RegistraBotao(QWidget* w)
{
    for (QPointer<QWidget>& slot : Botoes)
        if (!slot) {
            slot = w;
            return;
        }
    // every slot taken: the control lives on as a child of the panel, unregistered
}

QWidget* TfrPDV::CriaSubPainel()
{
    auto* p = new QFrame(sbBotoesArea);
    p->setObjectName(QStringLiteral("pnDuplo"));
    p->setFixedHeight(AlturaBotao);
    p->setMinimumWidth(LarguraDoBotao());
    auto* g = new QGridLayout(p);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(2);
    RegistraBotao(p);
    return p;
}

QWidget* TfrPDV::CriaBotao(const QString& caption, const QString& nome, QWidget* subPainel, const QString& hint)
{
    TPDVAcao* acao = AcaoFind(nome);
    TOvKeyMap* atalho = KeyListFindNomeFuncao(nome);
    const bool foto = IniLoadBool(kPDVIni, QStringLiteral("pdv"), QStringLiteral("botaofoto"), false);
    QPushButton* b = foto ? static_cast<QPushButton*>(new TColorSpeedButton(subPainel ? subPainel : sbBotoesArea))
                          : static_cast<QPushButton*>(new TBCButton(subPainel ? subPainel : sbBotoesArea));
    b->setObjectName(nome);
    b->setToolTip(hint);
    b->setProperty("Hint", hint);
    b->setFocusPolicy(Qt::NoFocus);
    QString texto = QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const int icone = PDVTamanhoIcone(AlturaBotao);
    if (acao) {
        SetControlThemeSpeedButtonColor(b, TOvThemeColor(acao->Cor));
        if (foto) SetIcon(b, acao->Icone, icone);
    } else {
        SetControlThemeSpeedButtonColor(b, TOvThemeColor::tcXanadu);
        if (foto) {
            texto = PDVQuebraTexto(SemQuebras(caption));
            const bool produto = nome.toUpper().startsWith(QLatin1String("BTPRO"));
            TCaseManager* m = CaseVenda().Manager;
            auto q = m->OpenQuery(produto ? QStringLiteral("SELECT PRO_FOTO FROM PRODUTO WHERE PRO_UUID = ") + DBQuotedStr(hint)
                                          : QStringLiteral("SELECT PTC_FOTO FROM PRODUTOTOQUECATEG WHERE PTC_CATEGORIA = ") +
                                                DBQuotedStr(SemQuebras(caption)));
            QString arquivo;
            if (q && !q->IsEmpty() && !q->Fields()[0].IsNull()) {
                const QString base = produto ? hint : SemQuebras(caption).replace(u' ', u'_');
                arquivo = ImageDBMiniature(FileDirTemp() + base + QStringLiteral(".dat"), QStringLiteral("_pdv"),
                                           q->Fields()[0], 0, 90);
            }
            const int tamanho = produto ? 90 : icone;
            if (!arquivo.isEmpty() && QFile::exists(arquivo)) LoadIconFile(b, arquivo, tamanho);
            else SetIcon(b, produto ? 138 : 137, tamanho);
        }
    }
    QFont f = b->font();
    f.setPointSize(FonteBotao == 1 ? 9 : FonteBotao == 2 ? 12 : 16);
    f.setBold(true);
    b->setFont(f);
    b->setFixedHeight(AlturaBotao);
    const int largura = LarguraDoBotao();
    if (subPainel) {
        b->setMinimumWidth(largura / 2);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        b->setFixedWidth(largura);
    }
    if (acao && atalho && !atalho->Tecla.isEmpty() && acao->Grupo != 0) texto += QStringLiteral(" (") + atalho->Tecla + u')';
    b->setText(texto);
    connect(b, &QPushButton::clicked, this, [this, b] { ButtonItemClick(b); });
    RegistraBotao(b);
    return b;
}

void TfrPDV::AjustaBotoes(const QString& painel)
{
    traced([&] {
        for (QPointer<QWidget>& slot : Botoes) {
            if (slot) delete slot.data();
            slot = nullptr;
        }
        auto* grade = qobject_cast<QGridLayout*>(sbBotoesArea->layout());
        if (IniLoadInteger(kPDVIni, QStringLiteral("pdv"), QStringLiteral("painelbotoes"), 0) > 0) return;
        const QString qual = SemQuebras(painel);
        std::vector<QWidget*> controles;
        auto emDupla = [&](QWidget* duplo, QWidget* b) {
            auto* g = static_cast<QGridLayout*>(duplo->layout());
            const int n = g->count();
            g->addWidget(b, n / 2, n % 2);
        };
        TCaseManager* m = CaseVenda().Manager;
        if (qual.isEmpty()) {
            QWidget* duplo = CriaSubPainel();
            controles.push_back(duplo);
            for (const auto& a : Acoes) {
                if (a->Grupo == 0) emDupla(duplo, CriaBotao(a->Titulo, a->Nome, duplo, QString()));
                else if (a->Grupo == 1 || a->Grupo == 3) controles.push_back(CriaBotao(a->Titulo, a->Nome, nullptr, QString()));
            }
            auto q = m->OpenQuery(QStringLiteral("SELECT PTC_CATEGORIA FROM PRODUTOTOQUECATEG ORDER BY 1"));
            int n = 0;
            if (q)
                for (q->First(); !q->Eof(); q->Next())
                controles.push_back(CriaBotao(q->Fields()[0].AsString(), QStringLiteral("btCat") + QString::number(++n),
                                              nullptr, QString()));
        } else if (qual == QStringLiteral("[FUNÇÃO]")) {
            QWidget* duplo = CriaSubPainel();
            controles.push_back(duplo);
            for (const auto& a : Acoes) {
                if (a->Grupo == 3) continue;
                if (a->Nome == QLatin1String("BTMAIS") || a->Nome == QLatin1String("BTMENOS"))
                    emDupla(duplo, CriaBotao(a->Titulo, a->Nome, duplo, QString()));
                else controles.push_back(CriaBotao(a->Titulo, a->Nome, nullptr, QString()));
            }
        } else {
            auto q = m->OpenQuery(QStringLiteral("SELECT PRO_TOQUENOME, PRO_UUID FROM PRODUTO WHERE PRO_TOQUECATEG = ") +
                                  DBQuotedStr(qual) + QStringLiteral(" ORDER BY 1"));
            int n = 0;
            if (q)
                for (q->First(); !q->Eof(); q->Next())
                controles.push_back(CriaBotao(q->Fields()[0].AsString(), QStringLiteral("btPro") + QString::number(++n),
                                              nullptr, q->Fields()[1].AsString()));
            if (TPDVAcao* voltar = AcaoFind(QStringLiteral("BTVOLTAR")))
                controles.push_back(CriaBotao(voltar->Titulo, voltar->Nome, nullptr, QString()));
        }
        const int colunas = std::max(1, ColunasBotoes);
        for (size_t i = 0; i < controles.size(); ++i) grade->addWidget(controles[i], int(i) / colunas, int(i) % colunas);
        if (int(controles.size()) < colunas)
            for (QWidget* c : controles) {
                c->setMaximumWidth(QWIDGETSIZE_MAX);
                c->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            }
        ApplyTheme().SetThemeToControls(sbBotoesArea, false);
    });
}

void TfrPDV::ButtonItemClick(QWidget* sender)
{
    traced([&] {
        auto* b = qobject_cast<QPushButton*>(sender);
        if (!b) return;
        const QString nome = b->objectName().toUpper();
        const QString caption = b->text();
        const QString hint = b->property("Hint").toString();
        if (AcaoFind(nome)) {
            AcaoExecuta(nome);
            return;
        }
        if (!AcaoAutorizada(true)) return;
        if (nome.startsWith(QLatin1String("BTCAT"))) {
            BotaoPendente = caption;
            tmBotao->start();
        } else if (nome.startsWith(QLatin1String("BTPRO"))) {
            const double qtde = CaseProduto().GetPesoBalanca(false, hint);
            if (!(qtde > 0)) return;
            AdicionaProduto(hint, CaseProdutoGTIN().GetGTINForVenda(hint), Currency(0), qtde);
            if (GetConfigValue(QStringLiteral("cfgPDVComportamentoToque")) != QLatin1String("itemMantem")) {
                BotaoPendente.clear();
                tmBotao->start();
            }
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Shortcuts

void TfrPDV::AtalhoInicia()
{
    KeyListStart();
    for (const auto& a : Acoes) KeyListAdd(a->Atalho, SemQuebras(a->Titulo), a->Nome);
    KeyListLoadFromFile(kAtalhos);
}

void TfrPDV::AtalhoPersonaliza()
{
    traced([&] {
        TFormKeyMap dialogo;
        dialogo.FileName = kAtalhos;
        dialogo.AddAllAutorizedKeys();
        for (const char* k : {"C", "\\", "/", "X", "*"}) dialogo.RemoveAutorizedKey(QString::fromLatin1(k));
        dialogo.Execute();
        AjustaBotoes(QString());
    });
}

void TfrPDV::AtalhoRestauraPadrao()
{
    KeyListRestoreDefaults(kAtalhos);
    AjustaBotoes(QString());
}

void TfrPDV::AtalhoFinaliza()
{
    KeyListFinish();
}

} // namespace ordavo
