CREATE OR ALTER PROCEDURE SP_CONTRATORENDIMENTO (
  PPES_UUID VARCHAR(36),
  PANO INTEGER,
  PDETALHADO VARCHAR(20))
RETURNS (
  VDATA DATE,
  VHISTORICO VARCHAR(200),
  VVALOR NUMERIC(18,4))
AS
BEGIN
  /* rendimentos do proprietário no ano base: os contratos ainda não fazem parte desta estrutura */
  EXIT;
END
