#pragma once
// Postal-code (CEP) look-up through one of the public web services. The code is reduced to its
// digits and must have eight of them. `BuscarPorCEP` fills `Enderecos` and answers how many
// addresses were found (0 when the service does not know the code); a service that cannot be
// reached or answers something unreadable raises platform::Exception.
#include <QList>
#include <QString>

namespace doda {

enum class TDODaCEPWebService { wsNenhum, wsRepublicaVirtual, wsViaCep, wsCorreiosSIGEP, wsCepAwesomeAPI };

struct TDODaEndereco {
    QString Bairro;
    QString CEP;
    QString Complemento;
    QString Logradouro;
    QString Municipio;
    QString Tipo_Logradouro;
    QString UF;
};

class TDODaCEP {
public:
    TDODaCEPWebService WebService = TDODaCEPWebService::wsViaCep;
    int TimeOut = 15000;  // milliseconds
    // Base address of the service; empty: its public address.
    QString URL;
    QList<TDODaEndereco> Enderecos;

    int BuscarPorCEP(const QString& cep);

    // The public base address of a service.
    static QString DefaultUrl(TDODaCEPWebService service);
};

} // namespace doda
