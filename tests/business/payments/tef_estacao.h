#pragma once
// A station set up for card payments on a test installation: the software house identified, the
// settings file on a client model without print questions, the terminal data of the logged
// company, the fake terminal approving, and the printed receipts collected.
#include "business/entities/finance/uniDataPagamentoDigital.h"
#include "business/payments/fake_tef.h"
#include "business/payments/libTEFDoda.h"
#include "core/libfiles.h"
#include "core/libinifile.h"
#include "core/uniDataSistema.h"

#include <QFile>
#include <QStringList>

namespace teftest {

class EstacaoTef {
public:
    EstacaoTef()
    {
        Softhouse("12345678000199");
        const QString s = QStringLiteral("config");
        ordavo::IniSaveString(QStringLiteral("tefconfig.ini"), s, QStringLiteral("modelo"), QStringLiteral("1"));
        ordavo::IniSaveString(QStringLiteral("tefconfig.ini"), s, QStringLiteral("imprimepedeconfirma"), QStringLiteral("0"));
        ordavo::CasePagamentoDigital().Start();
        ordavo::SetSisTefConfigurator([](const ordavo::TSisTefConfig&) {
            ordavo::TefConfigurar(QStringLiteral("CAIXA 1"), QStringLiteral("1.0"), QStringLiteral("11222333000181"),
                                  QStringLiteral("MERCADO EXEMPLO LTDA"));
        });
        FServicos = ordavo::TefServices();
        ordavo::TefServices().ImprimeCupom = [this](const QString& t) {
            Impressos << t;
            return true;
        };
        Fake.Estado->Resposta = RespostaAprovada();
    }
    ~EstacaoTef()
    {
        ordavo::TefServices() = FServicos;
        ordavo::SetSisTefConfigurator({});
        ordavo::TefConfigurar({}, {}, {}, {});
    }
    EstacaoTef(const EstacaoTef&) = delete;
    EstacaoTef& operator=(const EstacaoTef&) = delete;

    // The software house's CNPJ in "softhouse.ini" (empty: not filled).
    static void Softhouse(const char* cnpj)
    {
        QFile f(ordavo::FileDirConfigura() + QStringLiteral("softhouse.ini"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        f.write(QByteArray("[softhouse]\r\nempresa=Tecnologia Exemplo Ltda\r\nsoftware=Ordavo\r\ncnpj=") + cnpj + "\r\n");
    }

    FakeTefInstalado Fake;
    QStringList Impressos;

private:
    ordavo::TTefServices FServicos;
};

} // namespace teftest
