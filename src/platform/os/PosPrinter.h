#pragma once
// The receipt printer: raw bytes (text and the ESC/POS commands the program sends, such as the
// cash-drawer pulse) written to where the printer's port says:
//   "TCP:host:port"  a network printer (port 9100 when left out);
//   "CUPS:queue"     a CUPS queue, sent raw through "lp";
//   anything else    a device or file path ("/dev/usb/lp0", a file the bytes are appended to).
// Each Send opens the port, writes and closes it again.
#include <QByteArray>
#include <QString>

namespace platform {

class PosPrinter {
public:
    QString Porta;
    // Drawer pulse: on and off times in milliseconds (sent in steps of 2 ms), the drawer's signal
    // inverted.
    int TempoON = 50;
    int TempoOFF = 200;
    bool SinalInvertido = false;

    // The ESC/POS pulse of drawer 1 or 2 ("ESC p m t1 t2"); other numbers use drawer 1.
    QByteArray ComandoGaveta(int numero) const;
    // Writes the bytes to the port; raises platform::Exception with the reason when it cannot.
    void Enviar(const QByteArray& bytes) const;
    void AbrirGaveta(int numero) const { Enviar(ComandoGaveta(numero)); }
};

} // namespace platform
