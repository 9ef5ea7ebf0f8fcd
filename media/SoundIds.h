/*
 * Gives fixed numbers to the sounds that callers play by name, as int16_t to match the id
 * parameter of TocaSom and playSound. The numbers are keys into the sound table, so changing one
 * makes its callers play a different sound, or none if the table has no such entry. The list runs
 * in rising order with gaps, and nothing here checks that a sound exists.
 */
#pragma once
// The sound IDs that carry a name in the game; each caller's other IDs are plain numbers.
#include <cstdint>

namespace media {

inline constexpr int16_t SomSeleccao = 2;
inline constexpr int16_t SomFechaPainel = 7;
inline constexpr int16_t SomClique = 8;
inline constexpr int16_t SomFimContacto = 10;
inline constexpr int16_t SomPropulsores = 15;
inline constexpr int16_t SomComunicacao = 17;
inline constexpr int16_t SomAbreEcra = 25;
inline constexpr int16_t SomBotao = 27;
inline constexpr int16_t SomMenu = 31;
inline constexpr int16_t SomAccao = 33;
inline constexpr int16_t SomEntrega = 45;
inline constexpr int16_t SomRecusa = 108;
inline constexpr int16_t SomEntraReparacao = 113;
inline constexpr int16_t SomEntraTripulacao = 114;
inline constexpr int16_t SomAlarme = 126;
inline constexpr int16_t SomRadiactividade = 130;
inline constexpr int16_t SomPainelNave = 133;
inline constexpr int16_t SomTrava = 139;
inline constexpr int16_t SomAbrePainel = 140;
inline constexpr int16_t SomModulo = 141;
inline constexpr int16_t SomMusica = 142;
inline constexpr int16_t SomNaveCmd2 = 144;
inline constexpr int16_t SomUsoArtefacto = 1036;
inline constexpr int16_t SomDeteccao = 1086;
inline constexpr int16_t SomSector = 1097;
inline constexpr int16_t SomVerifica = 1395;
inline constexpr int16_t SomLista = 1400;

}  // namespace media
