#include "business/fiscal/files/formFiscal.h"

#include "business/fiscal/records/nfe/uniDataNfe.h"
#include "core/uniSegmentos.h"
#include "platform/base/traced.h"
#include "ui/BCControls.h"
#include "ui/libDialogs.h"
#include "ui/libInterface.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <cmath>
#include <initializer_list>

namespace ordavo {

using platform::traced;

namespace {

using S = TGestaoSegmento;

bool FiscalSegmentoEm(S segmento, std::initializer_list<S> lista)
{
    for (S s : lista)
        if (s == segmento) return true;
    return false;
}

} // namespace

void TfrFiscal::Execute()
{
    traced([&] {
        FormCreate();
        FormShow();
        FormShowModal();
        FormFinish();
    });
}

void TfrFiscal::FormCreate()
{
    FormStart(QStringLiteral("Fiscal"), 640, true, true, true);
    Form->setObjectName(QStringLiteral("frFiscal"));
    auto* lay = new QVBoxLayout(ClientPanel);
    lay->setContentsMargins(6, 6, 6, 6);
    auto* painel = new TBCPanel(ClientPanel);
    painel->setObjectName(QStringLiteral("pnBotoes"));
    pnBotoes = painel;
    lay->addWidget(painel);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(5, 5, 5, 5);
    grade->setSpacing(5);
    auto botao = [&](const char* nome, const QString& texto, void (TfrFiscal::*clique)()) {
        auto* b = new TBCButton(painel);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(texto);
        b->setFixedHeight(60);
        QFont f = b->font();
        f.setPointSize(12);
        f.setBold(true);
        b->setFont(f);
        QObject::connect(b, &QPushButton::clicked, Form, [this, clique] { traced([&] { (this->*clique)(); }); });
        return b;
    };
    btNFe = botao("btNFe", QStringLiteral("NF-e / NFC-e"), &TfrFiscal::btNFeClick);
    btCTe = botao("btCTe", QStringLiteral("CT-e OS"), &TfrFiscal::btCTeClick);
    btNFSe = botao("btNFSe", QStringLiteral("NFS-e"), &TfrFiscal::btNFSeClick);
    btMDFe = botao("btMDFe", QStringLiteral("MDF-e"), &TfrFiscal::btMDFeClick);
    btDIMOB = botao("btDIMOB", QStringLiteral("DIMOB"), &TfrFiscal::btDIMOBClick);
    btSPED = botao("btSPED", QStringLiteral("SPED Fiscal"), &TfrFiscal::btSPEDClick);
    btCarneLeao = botao("btCarneLeao", QStringLiteral("Carnê Leão"), &TfrFiscal::btCarneLeaoClick);
    btSintegra = botao("btSintegra", QStringLiteral("SINTEGRA"), &TfrFiscal::btSintegraClick);
    btDfeDist = botao("btDfeDist", QStringLiteral("Distribuição de DF-e"), &TfrFiscal::btDfeDistClick);
    // every control of the button panel carries the screen's tag; the buttons share the panel's
    // width two by two
    Form->layout()->activate();
    SetControlTag(painel, 2048);
    for (QWidget* w : painel->findChildren<QWidget*>()) {
        SetControlTag(w, 2048);
        if (auto* b = qobject_cast<TBCButton*>(w); b && b->parentWidget())
            b->setMinimumWidth(int(std::lround((b->parentWidget()->width() - 15) * 0.5)));
    }
}

void TfrFiscal::FormShow()
{
    if (!pnBotoes) return;
    const S s = seg_atual();
    const bool nfe = !FiscalSegmentoEm(s, {S::gsCobrancas, S::gsFrota, S::gsImobiliaria, S::gsMensalidades, S::gsPonto});
    const bool mdfe = !FiscalSegmentoEm(
        s, {S::gsCobrancas, S::gsFretamento, S::gsFrota, S::gsImobiliaria, S::gsMensalidades, S::gsPonto});
    const bool sped = !FiscalSegmentoEm(s, {S::gsCobrancas, S::gsImobiliaria, S::gsMensalidades, S::gsPonto});
    const bool nfse = FiscalSegmentoEm(s, {S::gsComercio, S::gsFretamento, S::gsImobiliaria, S::gsLocacao,
                                           S::gsLojaInformatica, S::gsOficina, S::gsServicos, S::gsVidracaria});
    const QList<QPair<QPushButton*, bool>> regras{
        {btNFe, nfe},    {btCTe, s == S::gsFretamento}, {btNFSe, nfse},   {btMDFe, mdfe},
        {btDIMOB, s == S::gsImobiliaria}, {btSPED, sped}, {btCarneLeao, s == S::gsImobiliaria},
        {btSintegra, mdfe}, {btDfeDist, sped}};
    // the visible buttons fill the grid two by two, in the screen's order
    auto* grade = qobject_cast<QGridLayout*>(pnBotoes->layout());
    int n = 0;
    for (const auto& [botao, visivel] : regras) {
        if (!botao) continue;
        grade->removeWidget(botao);
        botao->setVisible(visivel);
        if (!visivel) continue;
        grade->addWidget(botao, n / 2, n % 2);
        ++n;
    }
    // the rows stay at the top of the panel
    for (int r = 0; r < grade->rowCount(); ++r) grade->setRowStretch(r, 0);
    grade->setRowStretch((n + 1) / 2, 1);
}

void TfrFiscal::btNFeClick()
{
    CaseNfe().ExecuteView();
}

// The records and files below are not part of this version yet.
void TfrFiscal::btCTeClick()
{
    DialogModuloIndisponivel();
}

void TfrFiscal::btNFSeClick()
{
    DialogModuloIndisponivel();
}

void TfrFiscal::btMDFeClick()
{
    DialogModuloIndisponivel();
}

void TfrFiscal::btDIMOBClick()
{
    DialogModuloIndisponivel();
}

void TfrFiscal::btSPEDClick()
{
    DialogModuloIndisponivel();
}

void TfrFiscal::btCarneLeaoClick()
{
    DialogModuloIndisponivel();
}

void TfrFiscal::btSintegraClick()
{
    DialogModuloIndisponivel();
}

void TfrFiscal::btDfeDistClick()
{
    DialogModuloIndisponivel();
}

} // namespace ordavo
