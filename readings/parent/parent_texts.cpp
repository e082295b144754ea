/*
 * Holds the texts describing a father and a mother of each sun sign as a parent, twelve of each,
 * in sign order with Aries first. FatherProfileText and MotherProfileText find an entry through
 * LookupBySign, so an entry's position decides which sign it belongs to. The result form shows the
 * chosen texts in its profile boxes. In the father table, only the Virgo entry holds a paragraph
 * break: a CRLF pair written between two adjacent literals, which the compiler joins into one
 * string. The form test reads that break back as a single blank line between the two paragraphs.
 */
#include "readings/parent/parent_texts.h"

namespace kinlume::parent {

// Each entry describes a parent of one sun sign as seen from the child's side:
// how they bring children up, what they do well and what a child may find hard.

const std::array<std::string_view, 12> kFatherProfileTexts{
    // Aries
    "The Aries father is probably the best father a child could ask for when it comes to energy "
    "and play. He is the one who races the kids to the park, builds the tallest tower of blocks "
    "and invents a new game every weekend. He wants his children to be brave, to try things for "
    "themselves and to stand up when they fall. His patience is short, though, and he may snap "
    "when a small one dawdles or repeats the same question for a tenth time. Luckily, his "
    "temper burns out as fast as it flares, and he never holds a grudge. A quiet or timid child "
    "may find his pace exhausting and his push to compete a little too much, yet every child of "
    "his knows that their father will always defend them fiercely.",
    // Taurus
    "If you happen to have a Taurus father, you can count on a home that is safe, warm and well "
    "provided for. He is a steady and devoted parent who shows his love less through words than "
    "through a full table, a sound roof and his reliable presence at every important moment. He "
    "believes in routine, good manners and the value of money earned honestly, and he teaches "
    "these lessons with calm persistence. He rarely loses his temper, but when he does, the "
    "whole house feels it. His weak point is stubbornness: once he has decided what is best for "
    "his child, changing his mind is nearly impossible. A restless or rebellious youngster may "
    "find him rigid and slow to accept fresh ideas, yet his loyalty and patience give his "
    "children firm ground to grow on.",
    // Gemini
    "Gemini takes fatherhood lightheartedly and has a laidback way with his children that makes "
    "him feel more like an older friend than a figure of authority. He loves to talk, to answer "
    "endless questions and to share jokes, books and odd facts. His curiosity is contagious, "
    "and his children often grow up quick-witted and eager to learn. The trouble is that his "
    "attention wanders. He may promise a day trip and then forget it, or drift off to a new "
    "interest in the middle of a game. A child who needs firm rules and a steady routine may "
    "find him inconsistent, though rarely boring.",
    // Cancer
    "All Cancerians possess a motherly heart, men included. The Cancer father is tender, "
    "protective and deeply attached to his home and family. He remembers every birthday, keeps "
    "the first drawings his children made and is always ready with comfort after a hard day. "
    "Family traditions matter to him, and he works hard to create a home where everyone feels "
    "they belong. His love, however, can become smothering. He worries a great deal, finds it "
    "hard to let his children take risks and may feel hurt when they grow up and want their own "
    "space. His moods can shift without warning, and a child may not always know why he has "
    "gone quiet. Still, few fathers offer such a sincere and lasting sense of security.",
    // Leo
    "Leo fathers are kind and good-natured provided they receive the respect they feel is their "
    "due. The Leo father is generous, warm and proud of his children, and he loves to show them "
    "off to friends and relatives. He encourages them to shine, praises their many talents and "
    "is always present at the school concert. He does, however, like to be the head of the "
    "household, and he expects his word to be law. A child with strong opinions of their own "
    "may clash with him, and he tends to take disagreement as a personal insult.",
    // Virgo (two paragraphs)
    "The Virgo father is truly embarrassed by any public display of emotion, so his children "
    "may not hear many words of love from him. He shows his care instead through attention to "
    "detail: clean clothes, healthy meals, homework checked and doctors' appointments never "
    "missed. He is a thoughtful and reliable parent who takes his responsibilities very "
    "seriously indeed. He values order, good habits and hard work, and he teaches his children "
    "to be tidy, modest and helpful. His home runs to a schedule, and he expects everyone in it "
    "to stick to it."
    "\r\n\r\n"
    "However, since Virgos are not much prone to spontaneous fun, a child may sometimes long "
    "for a father who is more relaxed and playful. The Virgo father has a critical eye, and he "
    "may point out a spelling mistake before he notices the good story around it. He means "
    "well, because he wants his children to do their best, but a sensitive child may feel that "
    "nothing is ever perfect enough. He can also worry a great deal about health and safety. On "
    "the other hand, he is also a patient teacher, always ready to explain a problem step by "
    "step, and he is honest, fair and steady in his judgements. As his children grow up, they "
    "often discover how much of their own practical skill and good sense they owe to him, and "
    "they come to see his quiet care as a lasting form of love.",
    // Libra
    "The Libra man cherishes his own freedom, and he tends to give his children the same "
    "respect for their own choices. He is a gentle, fair and courteous father who prefers to "
    "reason rather than shout. He listens to both sides of each sibling quarrel and tries hard "
    "to reach a solution that seems just to everyone. He has a strong sense of beauty and will "
    "happily introduce his children to music, art and good manners, and he enjoys sharing these "
    "pleasures with them. Harmony at home is what he values most, and he will go to great "
    "lengths to avoid an argument. This is also his weakness. He finds it hard to make firm "
    "decisions and to say no, and he may leave the difficult task of discipline to his partner. "
    "A child looking for clear rules may find him vague and changeable, but he will always be a "
    "patient and affectionate listener.",
    // Scorpio
    "Scorpio fathers are home loving individuals and will do anything to protect their family. "
    "The Scorpio father is intense, loyal and deeply committed, and his children sense very "
    "early that he would stand between them and any danger. He is perceptive and hard to fool, "
    "so a child soon learns that honesty is the best policy with him. He sets high standards "
    "and expects them to be met, and he values strength of character more than popularity or "
    "easy success. Though he rarely says so, he is very proud of his children. His emotions run "
    "deep, but he keeps many of them hidden, which can make him appear distant or stern. He may "
    "be possessive and reluctant to let his children go their own way, and he does not forgive "
    "betrayal lightly. Yet once a child has earned his trust, the bond between them is strong, "
    "private and hard to break.",
    // Sagittarius
    "If you are hoping for a lot of adventure in your childhood, a Sagittarius father is the "
    "right one to have. He is cheerful, optimistic and always planning the next trip, whether "
    "it is a long drive across the country or a walk through a forest nearby. He wants his "
    "children to see the world, to ask big questions and to think for themselves, and he is "
    "happy to discuss anything from philosophy to football over dinner. His curiosity is "
    "infectious, and his children catch it. He is honest, sometimes bluntly so, and his jokes "
    "can hurt when he does not notice that a child is sensitive. Routine bores him, and the "
    "daily duties of parenthood, such as homework, bedtimes and school forms, are not his "
    "favourite part of the job. He may also make promises in a burst of enthusiasm that he "
    "later forgets. Still, his children grow up open-minded, confident and full of a love of "
    "life that lasts.",
    // Capricorn
    "Fatherhood means a lot of things to a Capricorn man, and above all it means "
    "responsibility. He takes the role seriously and works hard to give his children a stable "
    "home, a good education and a sound start in life. He is a natural teacher of discipline, "
    "thrift and patience, and he expects his children to respect rules and to finish what they "
    "begin. He is not one for grand displays of affection, and his love shows in practical "
    "ways, in the money put aside for college and the weekends spent showing them how to mend "
    "things. He can be strict and reserved, and a playful or sensitive child may feel that "
    "nothing is ever quite good enough for him. As his children grow older, though, they "
    "usually come to value his steady advice and quiet pride.",
    // Aquarius
    "Aquarian men generally have no inclination of becoming the traditional head of the family. "
    "The Aquarius father treats his children as individuals with minds of their own, and he "
    "encourages them to question, experiment and follow their own path. He is tolerant, "
    "inventive and full of unusual ideas, and his home is rarely boring or predictable. He can, "
    "however, seem detached, more at ease discussing an idea than comforting a crying child. A "
    "child who needs warm cuddles and close attention may wish that he were a little less cool "
    "and a little more present.",
    // Pisces
    "The Pisces Father can be categorized into two types, and his children may meet both of "
    "them. At his best he is a gentle, imaginative and endlessly sympathetic parent who tells "
    "wonderful stories, understands unspoken feelings and forgives mistakes easily and "
    "gracefully. He encourages creativity and is happy to let his children dream. At his worst "
    "he is vague, easily overwhelmed and inclined to escape from practical problems rather than "
    "solve them. Discipline is not his strength, and his children may find that rules change "
    "with his mood. Even so, they rarely doubt his love, and they often grow up compassionate "
    "and kind."
};

// The mother table follows the same sign order as the father table but holds separate texts, and
// none of its entries contains a line break.
const std::array<std::string_view, 12> kMotherProfileTexts{
    // Aries
    "At the onset, the Aries mother would want to do everything at once, and she throws herself "
    "into motherhood with the same energy she brings to any new challenge. She is lively, "
    "direct and full of enthusiasm, and she encourages her children to be independent from an "
    "early age. She is the mother who teaches them to ride a bike, to speak up for themselves "
    "and to get back up after a tumble. She hates self-pity and has little time for whining. "
    "Her temper is quick, and she can be impatient with slow learners or with children who need "
    "long explanations. Her anger passes quickly, however, and she is always ready to laugh and "
    "play again. Her children learn courage and confidence from her.",
    // Taurus
    "The Taurus woman makes for a very good mother, patient, affectionate and devoted to the "
    "comfort of her family. Her home is warm and well kept, the food is good and there is "
    "always a lap to sit on. She likes routine and provides her children with a calm and steady "
    "rhythm of meals, bedtimes and family traditions. She is generous with hugs and praise but "
    "careful with money, and she teaches her children to value what they have. She seldom loses "
    "her temper, yet when she does, her anger is impressive. Her chief fault is stubbornness, "
    "and she may refuse to change her views even when a growing child needs more freedom. "
    "Still, her loyalty and reliability make her a rock her children can always lean on.",
    // Gemini
    "Gemini mothers have a ready wit and can keep a child amused for hours with stories, "
    "riddles and games. The Gemini mother is young at heart, curious and full of ideas, and she "
    "loves to talk with her children about anything and everything. She encourages them to "
    "read, to ask questions and to express their thoughts clearly, and her home is full of "
    "books, music and conversation. She is rarely strict and prefers to reason rather than "
    "punish. Her restless nature, however, means that she can be easily distracted and may "
    "forget promises or change plans at the last minute. She may find the repetitive tasks of "
    "daily care rather tiresome. A child who needs a calm routine may find her a little "
    "unpredictable, but life with her is never dull.",
    // Cancer
    "Cancerian mothers can be identified easily by the way they fuss over their children. The "
    "Cancer mother is tender, nurturing and fiercely protective, and her home is a warm nest "
    "full of old family photos and comforting home cooking. She is sensitive to every change in "
    "her child's mood. Her love can be possessive, though, and she may find it hard to let her "
    "children grow up and leave. Her own moods can also swing without warning, which may leave "
    "a child unsure how to please her.",
    // Leo
    "Leo mothers are extremely proud of their family. The Leo mother is warm, generous and full "
    "of life, and she wants her children to be happy, confident and admired. She celebrates "
    "each success and is always ready to help with a class play, a sports day or a birthday "
    "party. She expects respect and obedience in return, and she can be bossy when her "
    "authority is challenged. A shy child may feel under pressure to shine, but every child of "
    "hers knows how much she loves them.",
    // Virgo
    "Virgo makes a delightful mother, and is absolutely devoted to the health and well-being of "
    "her children. The Virgo mother is careful, practical and well organised, and her household "
    "runs smoothly from breakfast to bedtime. She pays close attention to what her children "
    "eat, how they sleep and how they are doing at school, and she is always ready to help with "
    "homework and projects. She teaches good manners, tidiness and a sense of duty, and she "
    "sets a fine example of hard work. Her love is shown more through service than through "
    "words or hugs. She can be critical, however, and may fuss over small mistakes and untidy "
    "bedrooms. A child who is messy or dreamy may feel constantly corrected. Yet her children "
    "grow up capable and responsible, and they never doubt that she is on their side.",
    // Libra
    "Calm and composed, the Libra mother is an understanding, graceful parent who wants peace "
    "and beauty in her home. She is fair and gentle, listens to her children and prefers to "
    "settle quarrels by talking rather than by punishment. She gently teaches good manners, "
    "kindness and a love of art and music. She values harmony so much, however, that she may "
    "avoid necessary conflicts and find it hard to set firm limits. Her indecision can confuse "
    "a child who needs clear answers. Still, her children grow up polite, sociable and "
    "considerate, having learned from her how to see both sides of an argument.",
    // Scorpio
    "If you have a Scorpio mother, chances are she knows what you are thinking before you say "
    "it. The Scorpio mother is intense, loyal and deeply protective, and she will defend her "
    "children against anyone. She is perceptive and very hard to deceive, and she expects "
    "honesty and loyalty from them in return. Her love is strong but can be possessive, and she "
    "may want to control her children's friendships and choices. A child who values privacy may "
    "find her watchful eye hard to bear, yet few mothers are as devoted.",
    // Sagittarius
    "The typical Sagittarian mom is an ardent lover of freedom, travel and new experiences, and "
    "she wants her children to share her enthusiasm. She is cheerful, open-minded and honest, "
    "and she treats her children as companions on a great adventure. She takes them camping, to "
    "museums and to faraway foreign countries, and she answers their questions frankly and with "
    "good humour. She encourages them to think for themselves and to be tolerant of people who "
    "are different from them. She is not fond of routine, however, and the daily chores of "
    "motherhood may bore her. Her honesty can be tactless, and she may hurt a sensitive child "
    "without ever meaning to. She also dislikes being tied down and may sometimes seem more "
    "interested in her own plans than in her family. Yet her children grow up optimistic, "
    "curious and confident, ready to face the world with an open heart.",
    // Capricorn
    "The Capricorn woman makes a perfect mother, since she takes her responsibilities seriously "
    "and plans carefully for her children's future. She is practical, reliable and well "
    "organised, and she teaches her children discipline, respect and the value of hard work. "
    "She wants them to succeed and will make real sacrifices to give them a good education. She "
    "can, however, be strict and reserved, and she may find it hard to show affection openly or "
    "to simply relax and play with them. A lively or sensitive child may feel that she expects "
    "too much, but her steady support is a gift that lasts a lifetime.",
    // Aquarius
    "The Aquarian Mother is very proud of her children's independence and originality. She "
    "treats them as equals, respects their opinions and encourages them to think freely and to "
    "make friends from all walks of life. She is tolerant and open-minded, and her home is full "
    "of unusual ideas and people. She can, however, seem detached and unemotional, and she may "
    "forget the small daily routines that a young child needs. A child who longs for close "
    "comfort may find her rather cool, but never narrow-minded.",
    // Pisces
    "Pisces mothers are generous and kindhearted. However, they can also be dreamy. The Pisces "
    "mother is gentle, imaginative and deeply sympathetic, and she understands her children's "
    "feelings without a word being said. She fills their world with stories, music and magic. "
    "She finds it hard to be firm, though, and her children may learn to get round her rules "
    "with great ease. She can also be easily hurt. Still, all her children grow up kind, "
    "creative and secure in her love."
};

}  // namespace kinlume::parent
