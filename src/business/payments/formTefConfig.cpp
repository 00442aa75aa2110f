#include "business/payments/formTefConfig.h"

#include "business/payments/libTEFDoda.h"
#include "platform/base/traced.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace ordavo {

void TFormTefConfig::CreateControls()
{
    if (!Tef) return;
    if (auto* c = qobject_cast<QComboBox*>(FormAddControl(QStringLiteral("cbmodelo"), QStringLiteral("Gerenciador TEF:"),
                                                          QStringLiteral("TComboBox"), QStringLiteral("REQUIRED;"), 0))) {
        c->addItems({QStringLiteral("NENHUM"), QStringLiteral("SKYTEF/SITEF")});
        c->setCurrentIndex(Tef->Modelo == 2 ? 1 : 0);
    }
    const platform::TefDados& d = Tef->Api().Dados;
    const std::pair<const char*, const char*> textos[] = {{"edCodEmpresa", "Código Empresa:"},
                                                          {"edCodTerminal", "Código Terminal:"},
                                                          {"edEnderecoServidor", "Endereço Servidor:"},
                                                          {"edPortaPinPad", "Porta PinPad:"}};
    const QString valores[] = {d.CodEmpresa, d.CodTerminal, d.EnderecoServidor, d.PortaPinPad};
    int i = 0;
    for (const auto& [nome, titulo] : textos) {
        if (auto* e = qobject_cast<QLineEdit*>(FormAddControl(QString::fromLatin1(nome), QString::fromUtf8(titulo),
                                                              QStringLiteral("TEdit"), QString(), 0)))
            e->setText(valores[i]);
        ++i;
    }
    if (auto* c = qobject_cast<QComboBox*>(FormAddControl(QStringLiteral("cbqrcode"), QStringLiteral("QRCODE:"),
                                                          QStringLiteral("TComboBox"), QStringLiteral("REQUIRED;"), 0))) {
        c->addItems({QStringLiteral("NÃO SUPORTADO"), QStringLiteral("AUTO"), QStringLiteral("EXIBIR NO PINPAD"),
                     QStringLiteral("EXIBIR NA TELA"), QStringLiteral("IMPRIMIR")});
        c->setCurrentIndex(Tef->QRCode >= 0 && Tef->QRCode <= 4 ? Tef->QRCode : 1);
    }
    if (auto* c = qobject_cast<QCheckBox*>(FormAddControl(QStringLiteral("ckPedeConfirma"), QStringLiteral("Confirmação impressão"),
                                                          QStringLiteral("TCheckBox"), QString(), 0)))
        c->setChecked(Tef->PedeConfirmacao);
    if (auto* c = qobject_cast<QCheckBox*>(FormAddControl(QStringLiteral("ckViaCliente"), QStringLiteral("Imprimir via do cliente"),
                                                          QStringLiteral("TCheckBox"), QString(), 0)))
        c->setChecked(Tef->ImprimeViaCliente);
}

void TFormTefConfig::Confirmed()
{
    if (!Tef) return;
    Tef->Modelo = GetValueStr(QStringLiteral("cbmodelo")) == QLatin1String("SKYTEF/SITEF") ? 2 : 0;
    Tef->Api().Modelo = static_cast<platform::TefModelo>(Tef->Modelo);
    platform::TefDados& d = Tef->Api().Dados;
    d.CodEmpresa = GetValueStr(QStringLiteral("edCodEmpresa"));
    d.CodTerminal = GetValueStr(QStringLiteral("edCodTerminal"));
    d.EnderecoServidor = GetValueStr(QStringLiteral("edEnderecoServidor"));
    d.PortaPinPad = GetValueStr(QStringLiteral("edPortaPinPad"));
    if (auto* c = qobject_cast<QComboBox*>(GetControl(QStringLiteral("cbqrcode")))) Tef->QRCode = c->currentIndex();
    Tef->PedeConfirmacao = GetValueBool(QStringLiteral("ckPedeConfirma"));
    Tef->ImprimeViaCliente = GetValueBool(QStringLiteral("ckViaCliente"));
    Tef->SaveConfig();
}

bool TFormTefConfig::Execute(TTefIntegra& tef)
{
    return platform::traced(false, [&] {
        TFormTefConfig form;
        form.Tef = &tef;
        form.ExecuteForm(QStringLiteral("Configuração de Integração TEF"), 400, false, false);
        return form.Accepted;
    });
}

} // namespace ordavo
