#!/usr/bin/env bash
# A file from `velmora-tools save new` is plain AES-128-ECB/PKCS#7 in Base64 around an
# XML document: the openssl command line deciphers it, xmllint accepts it, and its root
# holds the record's 47 elements in field order.
set -euo pipefail
tools=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"  # keep any log out of the real data folder

# The override is a whole passphrase; only its first 16 bytes are the key.
export VELMORA_SAVE_KEY="check-save-file-passphrase"
key_hex=$(printf '%s' "${VELMORA_SAVE_KEY:0:16}" | od -An -tx1 | tr -d ' \n')

"$tools" save new "$work/PlayerData.xml" >/dev/null
openssl enc -d -aes-128-ecb -base64 -A -K "$key_hex" \
    -in "$work/PlayerData.xml" -out "$work/plain.xml"
xmllint --noout "$work/plain.xml"

expected=(
    GAME_DIFFICUFT TESTING_MODE iGemFormWatchingAds
    UnlockTower_RocketLaucher UnlockTower_Poison UnlockTower_Thunder UnlockTower_Archer
    UnlockTower_Mage UnlockTower_Cannonner UnlockTower_Gunner
    iPlayerCoin iPlayerGem iCurrentLevel
    LIST_STAR_NORMAL LIST_STAR_HARD LIST_STAR_NIGHTMATE
    iSkillGuardian iSkillFreeze iSkillBoomFromSky iSkillMineOnRoad iSkillPoison
    LIST_ID_OF_UPGRADE_SYSTEM LIST_VALUE_OF_UPGRADE_SYSTEM
    iNumberOfGiftsReceived iCurrentYear iCurrentDayOfYear
    CURRENT_LEVEL_DIFFICUFT_MODE_NORMAL CURRENT_LEVEL_DIFFICUFT_MODE_HARD
    CURRENT_LEVEL_DIFFICUFT_MODE_NIGHTMATE
    iNumberOfTimePlayed_ModeNormal iNumberOfTimePlayed_ModeHard iNumberOfTimePlayed_ModeNightmate
    iNumberOfWinning_1star_ModeNormal iNumberOfWinning_2star_ModeNormal
    iNumberOfWinning_3star_ModeNormal iNumberOfWinning_1star_ModeHard
    iNumberOfWinning_2star_ModeHard iNumberOfWinning_3star_ModeHard
    iNumberOfWinning_1star_ModeNightmate iNumberOfWinning_2star_ModeNightmate
    iNumberOfWinning_3star_ModeNightmate
    iNumberOfDefeat_ModeNormal iNumberOfDefeat_ModeHard iNumberOfDefeat_ModeNightmate
    LIST_ID_OF_ARCHIVEMENT LIST_VALUE_OF_ARCHIVEMENT iPlayerScore
)
count=$(xmllint --xpath 'count(/ThePlayerData/*)' "$work/plain.xml")
if [ "$count" != "${#expected[@]}" ] || [ "$count" != 47 ]; then
    echo "expected 47 elements under ThePlayerData, found $count"
    exit 1
fi
for i in "${!expected[@]}"; do
    name=$(xmllint --xpath "name(/ThePlayerData/*[$((i + 1))])" "$work/plain.xml")
    if [ "$name" != "${expected[$i]}" ]; then
        echo "element $((i + 1)) is $name, expected ${expected[$i]}"
        exit 1
    fi
done
for check in "GAME_DIFFICUFT=Normal" "iPlayerGem=80" "iGemFormWatchingAds=30" \
             "CURRENT_LEVEL_DIFFICUFT_MODE_NIGHTMATE=Level_1" "UnlockTower_Mage=false"; do
    value=$(xmllint --xpath "string(/ThePlayerData/${check%%=*})" "$work/plain.xml")
    if [ "$value" != "${check#*=}" ]; then
        echo "${check%%=*} is '$value', expected '${check#*=}'"
        exit 1
    fi
done

# And the way back: a document enciphered by openssl is read by the tool.
openssl enc -aes-128-ecb -base64 -A -K "$key_hex" -in "$work/plain.xml" -out "$work/again.xml"
"$tools" save decode "$work/again.xml" | cmp - "$work/plain.xml"
echo "save file reads with openssl and xmllint"
