#include "business/screens/dialogs/uniForms.h"

#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "ui/libDialogs.h"
#include "ui/libInterface.h"

#include <QGridLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>
#include <cmath>

namespace ordavo {

bool TFormPedeNumero::Execute()
{
    Numero = 0;
    ExecuteForm(QStringLiteral("Informe o Número"), 450, false, false);
    return Accepted;
}

void TFormPedeNumero::CreateControls()
{
    FNumero = qobject_cast<QSpinBox*>(
        FormAddControl(QStringLiteral("ednumero"), QStringLiteral("Número:"), QStringLiteral("TSpinEdit"), QString(), 0));
    if (FNumero) {
        FNumero->setRange(0, INT_MAX);
        FNumero->setValue(0);
    }
    QWidget* linha = MakePanel(QString(), 0, false);
    if (!linha || !Form) return;
    const int lado = int(std::lround((Form->width() - 50) * 0.25));
    auto* teclado = new QWidget(linha);
    teclado->setObjectName(QStringLiteral("pnTeclado"));
    auto* grade = new QGridLayout(teclado);
    grade->setContentsMargins(10, 10, 10, 10);
    grade->setSpacing(10);
    QStringList teclas;
    for (int i = 0; i <= 9; ++i) teclas << QString::number(i);
    teclas << QStringLiteral("DEL");
    constexpr int porLinha = 4;
    for (int i = 0; i < teclas.size(); ++i) {
        auto* b = new QPushButton(teclas[i], teclado);
        b->setObjectName(QStringLiteral("bt") + teclas[i]);
        b->setFixedSize(lado, lado);
        b->setFocusPolicy(Qt::NoFocus);
        SetControlTag(b, 4096);
        const QString tecla = teclas[i];
        QObject::connect(b, &QPushButton::clicked, b, [this, tecla] { ButtonClick(tecla); });
        grade->addWidget(b, i / porLinha, i % porLinha);
    }
    linha->layout()->addWidget(teclado);
    // the keypad is at least 210 high and grows to show its three rows of keys
    const int linhas = (int(teclas.size()) + porLinha - 1) / porLinha;
    linha->resize(linha->width(), std::max(210, linhas * lado + (linhas + 1) * 10 + 6));
}

void TFormPedeNumero::ButtonClick(const QString& tecla)
{
    platform::traced([&] {
        if (!FNumero) return;
        if (tecla == QLatin1String("DEL")) {
            FNumero->setValue(0);
            return;
        }
        const qint64 novo = qint64(FNumero->value()) * 10 + tecla.toInt();
        if (novo > INT_MAX) throw platform::Exception(QStringLiteral("O número é grande demais!"));
        FNumero->setValue(int(novo));
    });
}

bool TFormPedeNumero::ValidForm()
{
    if (FNumero && FNumero->value() > 0) return true;
    SetFocus(QStringLiteral("ednumero"));
    DialogError(QStringLiteral("O número deve ser maior que zero!"));
    return false;
}

void TFormPedeNumero::Confirmed()
{
    Numero = FNumero ? FNumero->value() : 0;
}

} // namespace ordavo
